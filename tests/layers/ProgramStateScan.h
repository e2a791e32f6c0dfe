// Finds, in the text of one C++ source, the variables that live for the whole run:
// namespace-scope variables that are not const (in a header or a source, with or
// without `static`, in a named or unnamed namespace), function-local `static`
// variables that are not const, `thread_local` variables and mutable static data
// members of classes.
//
// It reads text, not the compiler's view of it: comments, string and character
// literals and preprocessor lines are taken out, then braces, parentheses and a few
// keywords tell namespaces, classes, function bodies and initializers apart. What it
// cannot see:
// - a variable that a macro defines (the macro's body is a preprocessor line, its
//   use a bare name);
// - a namespace-scope variable whose parenthesized initializer holds no literal of
//   its own (`T name(other);` reads as a function declaration, as the language
//   itself half does, and so does `QString name(QStringLiteral("..."));`, whose
//   literal is inside a call), and one whose type is written with a class keyword
//   (`struct tm when;`) but is no class body;
// - const objects with state inside (a `const` object with `mutable` members), and
//   state reached through a const pointer (`T *const`); a `const char *` that can
//   be made to point elsewhere counts as mutable, as it is.
// A name is written as the code spells it, prefixed inside classes and functions:
// `TClass::member` for a static data member, `Function::name` or
// `TClass::Function::name` for a function's static variable.
#pragma once

#include <string>
#include <vector>

namespace programstate
{

// One variable found: the file it was found in (as the caller named it), its name
// as the list writes it, and the line of its name.
struct TState {
    std::string file;
    std::string name;
    int line;
};

// The variables of one source, `text` being the whole of `file`.
std::vector<TState> StatesIn(const std::string &text, const std::string &file);

} // namespace programstate
