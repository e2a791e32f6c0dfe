// Forms that live as long as the program are built once, with their texts in English,
// and show them in the program language each time they are shown, so that a language
// chosen after they were built reaches them too. The English texts are the keys of
// the interface catalogue.
#pragma once

class QWidget;

// Shows the texts of the form and its widgets in the program language: the window
// title, labels, buttons, group titles and tab texts. The first call takes each text
// as it stands as its English key; a text the program has written since it was last
// translated becomes that widget's key. Lists and edits hold data and are left alone.
void ShowFormTextsTranslated(QWidget *Form);

// The title bar's icon and buttons beside the title, in pixels.
inline constexpr int TitleBarRoom = 120;

// Keeps the window at least as wide as its title needs to show whole in its title bar
// (measured with the window's font); a translated title is often longer than the
// English one the window was laid out for. Called again after the title changes.
void KeepTitleWhole(QWidget *Window);
