/*
 * Finds the variables in one C++ source text whose value outlives a single call or object:
 * namespace-scope variables, static class members and static or thread_local locals that are not
 * const. Tokens first flattens the text into words and punctuation with line numbers, and
 * collapses literals to placeholders. StatesIn then walks those tokens with a stack of scopes and
 * a parallel stack of unfinished statements. It pushes a level at each "{", pops it at "}" and
 * judges each statement when its ";" arrives. Significant, TopLevelOf, IsFunctionDeclaration and
 * FunctionName classify a statement, and MutableDeclarators turns a variable declaration into one
 * State per non-const declarator, named under the enclosing class or function prefix.
 */
#include "layers/ProgramStateScan.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace programstate
{

namespace
{

using State = TState;

// One lexical unit and its line. A quoted literal records the line it opens on and a raw string
// the line it ends on; literal tokens hold only a placeholder, so their contents never look like
// code.
struct Token {
    std::string text;
    int line;
};

// Letters, digits and underscore; the cast to unsigned char keeps std::isalnum defined for bytes
// above 127.
bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Only the first character is checked, so keywords such as int, static and nullptr count as
// identifiers too; callers that care rule out literals with IsLiteral.
bool IsIdentifier(const std::string &text)
{
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) != 0 || text[0] == '_');
}

// A literal stands as one token: "" for a string, '' for a character, 0 for a number.
bool IsLiteral(const std::string &text)
{
    // Any token starting with a digit is a number placeholder; nullptr, true and false would
    // otherwise pass as identifiers.
    return text == "\"\"" || text == "''" || std::isdigit(static_cast<unsigned char>(text[0])) != 0 ||
           text == "nullptr" || text == "true" || text == "false";
}

// The tokens of a source: comments, preprocessor lines and the insides of literals
// are gone; "::" is one token, every other punctuation character one of its own.
std::vector<Token> Tokens(const std::string &text)
{
    std::vector<Token> tokens;
    int line = 1;
    // Stays true until the first non-space character of a line, so an indented '#' still starts a
    // preprocessor line while a '#' later in the line does not.
    bool lineStart = true;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Enters with i on the opening quote and leaves just past the closing one; a backslash skips
    // the next character so an escaped quote does not end the literal, and newlines inside still
    // advance line.
    auto skipQuoted = [&](char quote) {
        for (++i; i < n && text[i] != quote; ++i) {
            if (text[i] == '\\')
                ++i;
            if (i < n && text[i] == '\n')
                ++line;
        }
        ++i;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
            continue;
        }
        // Drops the directive together with any lines joined by a backslash; the final newline is
        // left for the '\n' branch, which resets lineStart and counts the line.
        if (lineStart && c == '#') {
            for (; i < n && text[i] != '\n'; ++i)
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
                    ++i;
                    ++line;
                }
            continue;
        }
        lineStart = false;
        // A line comment also stops before its newline, so the '\n' branch counts it.
        if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        // An unterminated block comment swallows the rest of the text; newlines inside are counted
        // so later tokens keep their true line.
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? n : end + 2;
            for (; i < stop; ++i)
                if (text[i] == '\n')
                    ++line;
            continue;
        }
        // A word starts with a letter or underscore; a digit start goes to the number branch
        // below.
        if (IsIdentifierChar(c) && std::isdigit(static_cast<unsigned char>(c)) == 0) {
            const std::size_t start = i;
            while (i < n && IsIdentifierChar(text[i]))
                ++i;
            std::string word = text.substr(start, i - start);
            // A raw string: R"delimiter( … )delimiter", with any encoding prefix.
            if (i < n && text[i] == '"' &&
                (word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R")) {
                // The delimiter is whatever stands between the quote and '(' (for R"ab(...)ab"
                // closing is )ab"), and an unterminated raw string runs to the end of the text.
                const std::size_t open = text.find('(', i);
                const std::string closing = ")" + text.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = text.find(closing, open);
                const std::size_t stop = end == std::string::npos ? n : end + closing.size();
                for (; i < stop; ++i)
                    if (text[i] == '\n')
                        ++line;
                tokens.push_back({"\"\"", line});
                continue;
            }
            // An encoding prefix (u8"", L'x') belongs to the literal.
            if (i < n && (text[i] == '"' || text[i] == '\'') &&
                (word == "u8" || word == "u" || word == "U" || word == "L"))
                continue;
            tokens.push_back({word, line});
            continue;
        }
        // Example: 1'000 and 2.5e-3 each become a single "0"; a sign is taken only right after e,
        // E, p or P, so in 3-1 the minus remains a token of its own.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
            (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0)) {
            // Digit separators (1'000) and exponents (1e-5) stay inside the number.
            while (i < n &&
                   (IsIdentifierChar(text[i]) || text[i] == '.' || text[i] == '\'' ||
                    ((text[i] == '-' || text[i] == '+') &&
                     (text[i - 1] == 'e' || text[i - 1] == 'E' || text[i - 1] == 'p' || text[i - 1] == 'P'))))
                ++i;
            tokens.push_back({"0", line});
            continue;
        }
        if (c == '"' || c == '\'') {
            // The token gets the line where the literal opens, because skipQuoted advances line
            // past any newlines inside it.
            const int startLine = line;
            skipQuoted(c);
            tokens.push_back({c == '"' ? "\"\"" : "''", startLine});
            continue;
        }
        // Keeping :: whole lets StatesIn tell a qualified name from a lone ':' (bases, labels,
        // member initializers); other operators such as -> or >> split into single characters, so
        // >> closes two template argument lists.
        if (text.compare(i, 2, "::") == 0) {
            tokens.push_back({"::", line});
            i += 2;
            continue;
        }
        tokens.push_back({std::string(1, c), line});
        ++i;
    }
    return tokens;
}

// A macro of ours or of Qt written where a declaration may stand (SONVEL_API,
// Q_OBJECT, Q_DECLARE_METATYPE(…)): capitals with an underscore.
bool IsMacroName(const std::string &text)
{
    // Example: SONVEL_API and Q_OBJECT match; NDEBUG does not, having no underscore, nor does
    // TSounding, having lower case letters.
    static const std::regex macro("^[A-Z][A-Z0-9]*_[A-Z0-9_]*$");
    return std::regex_match(text, macro);
}

// A statement without what may stand before its declaration: macros and their
// arguments, attributes, a template head.
std::vector<Token> Significant(const std::vector<Token> &statement)
{
    std::size_t i = 0;
    // Starts on the opening token and leaves i just past its matching close; with no match i
    // reaches the end and the statement comes back empty.
    auto skipBalanced = [&](const std::string &open, const std::string &close) {
        int depth = 0;
        for (; i < statement.size(); ++i) {
            if (statement[i].text == open)
                ++depth;
            else if (statement[i].text == close && --depth == 0) {
                ++i;
                return;
            }
        }
    };
    // Repeats until nothing more is stripped, so prefixes in any order are removed:
    // template<typename T> SONVEL_API [[nodiscard]] int f() leaves int f ( ).
    for (bool skipped = true; skipped && i < statement.size();) {
        skipped = false;
        if (IsMacroName(statement[i].text)) {
            ++i;
            if (i < statement.size() && statement[i].text == "(")
                skipBalanced("(", ")");
            skipped = true;
        } else if (statement[i].text == "[" && i + 1 < statement.size() && statement[i + 1].text == "[") {
            skipBalanced("[", "]");
            skipped = true;
        } else if (statement[i].text == "template" && i + 1 < statement.size() &&
                   statement[i + 1].text == "<") {
            ++i;
            skipBalanced("<", ">");
            skipped = true;
        }
    }
    return {statement.begin() + static_cast<std::ptrdiff_t>(i), statement.end()};
}

bool Contains(const std::vector<Token> &tokens, const std::string &word)
{
    for (const Token &token : tokens)
        if (token.text == word)
            return true;
    return false;
}

bool HasClassKeyword(const std::vector<Token> &tokens)
{
    return Contains(tokens, "class") || Contains(tokens, "struct") || Contains(tokens, "union");
}

// The positions of the first "=" and the first "(" outside parentheses, brackets,
// braces and template arguments (tokens.size() when there is none).
struct TopLevel {
    std::size_t assign;
    std::size_t paren;
};

TopLevel TopLevelOf(const std::vector<Token> &tokens)
{
    TopLevel top{tokens.size(), tokens.size()};
    int depth = 0;
    // Counts open template argument lists. A '<' counts only after a name and before the first
    // top-level '=', so in std::map<int, int> m = a < b the first '<' opens arguments and the
    // second is a comparison.
    int angles = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string &t = tokens[i].text;
        if (depth == 0 && angles == 0 && t == "=" && top.assign == tokens.size())
            top.assign = i;
        if (depth == 0 && angles == 0 && t == "(" && top.paren == tokens.size())
            top.paren = i;
        // Depth changes after the checks above, so the opening '(' itself is recorded at depth 0.
        if (t == "(" || t == "[" || t == "{")
            ++depth;
        else if (t == ")" || t == "]" || t == "}")
            --depth;
        else if (top.assign == tokens.size() && depth == 0 && t == "<" && i > 0 &&
                 IsIdentifier(tokens[i - 1].text))
            ++angles;
        else if (angles > 0 && t == ">")
            --angles;
    }
    return top;
}

// A "(" after a name starts a function's parameters when what it holds reads as
// parameters (nothing, a default value, a type before a name or a "*"/"&"), or as
// nothing else: it is an initializer only when it holds a literal (`QMutex m(0)`)
// and no parameter, and no "(" follows a name when it starts a declarator (`(*hook)`).
bool IsFunctionDeclaration(const std::vector<Token> &tokens)
{
    // An operator is taken as a function without further analysis.
    if (Contains(tokens, "operator"))
        return true;
    const TopLevel top = TopLevelOf(tokens);
    // Nothing called, or an '=' before the first '(' (int x = f()), means a variable.
    if (top.paren == tokens.size() || top.assign < top.paren)
        return false;
    // A '(' that follows no name or template close, or that opens a declarator such as void
    // (*hook)(int), is not a parameter list.
    if (top.paren == 0 || !(IsIdentifier(tokens[top.paren - 1].text) || tokens[top.paren - 1].text == ">") ||
        tokens[top.paren + 1].text == "*" || tokens[top.paren + 1].text == "&")
        return false;
    // Empty parentheses, as in int f(), declare a function.
    if (tokens[top.paren + 1].text == ")")
        return true;
    int depth = 0;
    bool literal = false;
    // Scans from the top-level '(' to its matching ')'. An '=' (default argument) or '.' settles
    // on parameters, as does a name followed by a name, '*' or '&' (int n, QString &s). A literal
    // at the first depth marks an initializer.
    for (std::size_t i = top.paren; i < tokens.size(); ++i) {
        const std::string &t = tokens[i].text;
        if (t == "(")
            ++depth;
        else if (t == ")" && --depth == 0)
            break;
        else if (t == "=" || t == ".")
            return true;
        else if (IsIdentifier(t) && !IsLiteral(t) && i + 1 < tokens.size() &&
                 (IsIdentifier(tokens[i + 1].text) || tokens[i + 1].text == "*" || tokens[i + 1].text == "&"))
            return true;
        else if (depth == 1 && IsLiteral(t))
            literal = true;
    }
    // Example: QMutex m(0) holds only a literal, so false; TFoo f(bar) holds neither a literal nor
    // a parameter, so true.
    return !literal;
}

// A constructor's member initializers: a ":" right after the parameters.
bool InMemberInitializers(const std::vector<Token> &tokens)
{
    // Example: in TFoo::TFoo(int n) : FBox, the ')' matching the first '(' is followed by ':', so
    // true; with no top-level '(' the loop never runs and the answer is false.
    const std::size_t paren = TopLevelOf(tokens).paren;
    int depth = 0;
    for (std::size_t i = paren; i < tokens.size(); ++i) {
        if (tokens[i].text == "(")
            ++depth;
        else if (tokens[i].text == ")" && --depth == 0)
            return i + 1 < tokens.size() && tokens[i + 1].text == ":";
    }
    return false;
}

// The name a function is defined under: the qualified name before its parameters.
std::string FunctionName(const std::vector<Token> &statement)
{
    const std::vector<Token> tokens = Significant(statement);
    std::size_t end = TopLevelOf(tokens).paren;
    if (end == tokens.size())
        return "";
    std::size_t begin = end;
    // Walks back over names, '::' and '~' and stops where two names meet, which parts the return
    // type from the name: void TFoo::Bar(int) gives TFoo::Bar, and TFoo::~TFoo() gives
    // TFoo::~TFoo.
    while (begin > 0 && (IsIdentifier(tokens[begin - 1].text) || tokens[begin - 1].text == "::" ||
                         tokens[begin - 1].text == "~")) {
        if (IsIdentifier(tokens[begin - 1].text) && begin < end && IsIdentifier(tokens[begin].text))
            break;
        --begin;
    }
    std::string name;
    for (std::size_t i = begin; i < end; ++i)
        name += tokens[i].text;
    return name;
}

// The variables a declaration names that can change: each declarator's name unless
// the declarator is const (constexpr anywhere; const in the specifiers, or after the
// declarator's last "*" when it is a pointer).
std::vector<State> MutableDeclarators(const std::vector<Token> &tokens, const std::string &prefix,
                                      const std::string &file)
{
    std::vector<State> found;
    // constexpr makes every declarator const, so the whole declaration yields nothing.
    if (Contains(tokens, "constexpr"))
        return found;
    // The specifiers end where the first declarator's name and its "*"/"&" begin.
    bool specifiersConst = false;
    int depth = 0;
    int angles = 0;
    bool inInitializer = false;
    bool pointer = false;
    bool constAfterPointer = false;
    std::string name;
    int nameLine = 0;
    auto finish = [&]() {
        // A pointer declarator is judged only by a const after its last '*': const char *p is
        // reported because p can be reassigned, while char *const p is not.
        const bool isConst = pointer ? constAfterPointer : specifiersConst;
        if (!name.empty() && !isConst)
            found.push_back({file, prefix + name, nameLine});
        // specifiersConst is not reset because the specifiers are shared: in const int a = 1, b =
        // 2 both names are const.
        name.clear();
        pointer = false;
        constAfterPointer = false;
        inInitializer = false;
    };
    // Freezes the name once a '(', '[' or '{' follows it (int table[4], QMutex m(0)), so later
    // words cannot replace it before the next ','.
    bool nameClosed = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string &t = tokens[i].text;
        if (t == "(" || t == "[" || t == "{") {
            // A '(' followed by '*' opens a pointer declarator and so does not close the name.
            if (depth == 0 && angles == 0 && !name.empty() && !(t == "(" && tokens[i + 1].text == "*"))
                nameClosed = true;
            ++depth;
            continue;
        }
        if (t == ")" || t == "]" || t == "}") {
            --depth;
            continue;
        }
        if (depth > 0)
            continue;
        // Template arguments are skipped so that their names and commas are not taken for
        // declarators; inside an initializer a '<' is treated as a comparison.
        if (!inInitializer && t == "<" && i > 0 && IsIdentifier(tokens[i - 1].text)) {
            ++angles;
            continue;
        }
        if (angles > 0) {
            if (t == ">")
                --angles;
            continue;
        }
        // Everything from '=' to the next top-level ',' is the initializer and is ignored.
        if (t == "=") {
            inInitializer = true;
            nameClosed = true;
            continue;
        }
        if (t == ",") {
            finish();
            nameClosed = false;
            continue;
        }
        if (inInitializer || nameClosed)
            continue;
        // Each '*' starts the pointer part afresh: earlier words named the pointee type, and a
        // const before this '*' belonged to that type.
        if (t == "*") {
            pointer = true;
            constAfterPointer = false;
            name.clear();
        } else if (t == "const") {
            if (pointer)
                constAfterPointer = true;
            else
                specifiersConst = true;
        } else if (t == "::") {
            name += t;
        } else if (IsIdentifier(t)) {
            // A word after '::' extends a qualified name (int TFoo::count gives TFoo::count). Any
            // other word replaces the name, so in static int counter the last word, counter, is
            // kept.
            if (!name.empty() && name.size() >= 2 && name.compare(name.size() - 2, 2, "::") == 0)
                name += t;
            else {
                name = t;
                nameLine = tokens[i].line;
            }
        }
    }
    // The last declarator has no ',' after it.
    finish();
    return found;
}

// Namespace scope may declare variables, Class scope counts only static members, and Block scope,
// also used for initializer and enum braces, counts only static or thread_local variables.
enum class Scope { Namespace, Class, Block };

struct Level {
    Scope scope;
    std::string prefix; // "TClass::" inside a class, "Function::" inside a function
    // When true, closing the brace leaves a "{}" token in the enclosing statement so the
    // declaration goes on (struct {…} name;, int t[] = {1, 2};). When false, the enclosing
    // statement is discarded.
    bool continuesStatement = false;
};

} // namespace

// The program-wide and file-scope variables of one source's text.
std::vector<State> StatesIn(const std::string &text, const std::string &file)
{
    const std::vector<Token> tokens = Tokens(text);

    std::vector<State> found;
    // levels and statements grow and shrink together: statements.back() gathers the statement
    // under way at the innermost level, and the root level, never popped, is file scope with an
    // empty prefix.
    std::vector<Level> levels{{Scope::Namespace, "", false}};
    std::vector<std::vector<Token>> statements{{}};
    // Labels such as public slots: are dropped when every word before the ':' is in this set.
    static const std::set<std::string> Access = {"public", "private",   "protected", "signals",
                                                 "slots",  "Q_SIGNALS", "Q_SLOTS"};
    // A leading word from this set rules the statement out at namespace and class scope. template
    // remains first only when Significant could not strip it, as in an explicit instantiation.
    static const std::set<std::string> NoVariable = {
        "using", "typedef", "friend", "static_assert", "namespace", "extern", "enum", "template", "concept"};

    // Judges the statement just ended by ';' at the innermost level, then empties it whatever the
    // outcome.
    auto endStatement = [&]() {
        const Level &level = levels.back();
        const std::vector<Token> statement = Significant(statements.back());
        statements.back().clear();
        if (statement.empty())
            return;
        if (level.scope == Scope::Block) {
            // Inside a function "static" can only make a variable (a local class is a
            // class scope of its own).
            const TopLevel top = TopLevelOf(statement);
            bool isStatic = false;
            // Only words before the first top-level '=' or '(' are searched, so a static inside an
            // initializer or argument list does not mark the variable itself.
            for (std::size_t i = 0; i < std::min({top.assign, top.paren, statement.size()}); ++i)
                isStatic = isStatic || statement[i].text == "static" || statement[i].text == "thread_local";
            if (isStatic)
                for (const State &state : MutableDeclarators(statement, level.prefix, file))
                    found.push_back(state);
            return;
        }
        if (NoVariable.count(statement.front().text) != 0)
            return;
        std::vector<Token> declaration = statement;
        if (HasClassKeyword(statement)) {
            // Only `struct {…} name;` declares a variable: the names after the body.
            std::size_t body = statement.size();
            // The last "{}" marks the class body; the tokens after it are the declarators.
            for (std::size_t i = 0; i < statement.size(); ++i)
                if (statement[i].text == "{}")
                    body = i;
            if (body == statement.size())
                return;
            declaration.clear();
            // Of the words before the body, only const, static and thread_local are kept so the
            // class head is not read as a declarator: static struct {…} cache becomes static {}
            // cache and yields cache.
            for (std::size_t i = 0; i < body; ++i)
                if (statement[i].text == "const" || statement[i].text == "static" ||
                    statement[i].text == "thread_local")
                    declaration.push_back(statement[i]);
            declaration.insert(declaration.end(), statement.begin() + static_cast<std::ptrdiff_t>(body + 1),
                               statement.end());
        }
        // A function declaration at namespace or class scope is not a variable.
        if (IsFunctionDeclaration(declaration))
            return;
        // A non-static member belongs to each object, not to the program.
        if (level.scope == Scope::Class && !Contains(declaration, "static") &&
            !Contains(declaration, "thread_local"))
            return;
        for (const State &state : MutableDeclarators(declaration, level.prefix, file))
            found.push_back(state);
    };

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        std::vector<Token> &statement = statements.back();
        const Level level = levels.back();
        if (token.text == ";") {
            endStatement();
            continue;
        }
        // An opening brace picks the kind of scope from the statement gathered so far.
        if (token.text == "{") {
            const std::vector<Token> significant = Significant(statement);
            Level next{Scope::Block, level.prefix, false};
            // A brace with nothing before it is a plain block.
            if (significant.empty()) {
                statement.clear();
            } else if (level.scope == Scope::Block) {
                // A static local with a braced initializer (static int t[] = {1, 2};) keeps its
                // statement going, so the ';' after the brace reports it.
                bool isStatic = false;
                for (const Token &t : significant)
                    isStatic = isStatic || t.text == "static" || t.text == "thread_local";
                if (isStatic) {
                    next.continuesStatement = true;
                } else if (HasClassKeyword(significant) &&
                           TopLevelOf(significant).paren == significant.size() &&
                           TopLevelOf(significant).assign == significant.size()) {
                    // A local class becomes a class scope named by the statement's last token,
                    // nested under the function's prefix.
                    next = {Scope::Class, level.prefix + significant.back().text + "::", false};
                }
            } else if (Contains(significant, "namespace") ||
                       (significant.size() == 2 && significant[0].text == "extern")) {
                // Namespaces and extern "C" blocks stay at namespace scope without adding to the
                // prefix, so their variables are named as at file scope.
                next = {Scope::Namespace, level.prefix, false};
            } else if (!significant.empty() && significant.front().text == "enum") {
                // An enum body is read as a block that continues the statement past its closing
                // brace.
                next = {Scope::Block, level.prefix, true};
            } else if (HasClassKeyword(significant) && TopLevelOf(significant).paren == significant.size() &&
                       TopLevelOf(significant).assign == significant.size()) {
                // The class's name is the last name before its bases.
                std::string name;
                // Example: class SONVEL_API TSounding final : public TBase gives TSounding; the
                // later name overrides SONVEL_API, final is skipped and the scan stops at ':'.
                for (const Token &t : significant) {
                    if (t.text == ":")
                        break;
                    if (IsIdentifier(t.text) && t.text != "final" && t.text != "class" &&
                        t.text != "struct" && t.text != "union")
                        name = t.text;
                }
                next = {Scope::Class, level.prefix + name + "::", true};
            } else if (InMemberInitializers(significant) &&
                       (IsIdentifier(significant.back().text) || significant.back().text == ">")) {
                // A member's braced initializer (`Foo() : FBox{nullptr} {`); the body follows.
                next = {Scope::Block, level.prefix, true};
            } else if (IsFunctionDeclaration(significant)) {
                // Example: void TFoo::Bar() { opens a block with prefix TFoo::Bar::, so a static
                // int calls; in it is reported as TFoo::Bar::calls.
                const std::string function = FunctionName(significant);
                next = {Scope::Block, level.prefix + function + "::", false};
                statement.clear();
            } else {
                // An initializer in braces: the declaration goes on after it.
                next = {Scope::Block, level.prefix, true};
            }
            levels.push_back(next);
            // Each new level gets its own empty statement, while the outer one waits for the
            // closing brace.
            statements.push_back({});
            continue;
        }
        if (token.text == "}") {
            // A stray '}' at file scope is ignored so the root level is never popped.
            if (levels.size() > 1) {
                const Level closed = levels.back();
                levels.pop_back();
                statements.pop_back();
                // "{}" stands for the whole braced part in the resumed statement; a non-continuing
                // block instead ends the outer statement, such as a function head or an if before
                // its block.
                if (closed.continuesStatement)
                    statements.back().push_back({"{}", token.line});
                else
                    statements.back().clear();
            }
            continue;
        }
        // At class scope a ':' after only access words is a label. Q_SIGNALS alone is stripped by
        // Significant and so also counts, while a bit-field such as int f : 3 keeps its ':'.
        if (token.text == ":" && level.scope == Scope::Class && !statement.empty()) {
            bool access = true;
            for (const Token &t : Significant(statement))
                access = access && Access.count(t.text) != 0;
            if (access) {
                statement.clear();
                continue;
            }
        }
        statement.push_back(token);
    }
    return found;
}

} // namespace programstate
