/*
 * Sets up the header editor as a dock tool form, with its object name, its floating flags when it
 * has no parent, its translated title and a starting size.
 */
#include "editor/uCPTHeaderDockForm.h"

#include "platform/Translation.h"

TCPTHeaderDockForm *CPTHeaderDockForm = nullptr;

TCPTHeaderDockForm::TCPTHeaderDockForm(QWidget *parent) : TDockToolForm(parent)
{
    setObjectName(QStringLiteral("CPTHeaderDockForm"));
    // A form made without a parent is a floating window from the start, so it takes the frameless
    // tool flags at once.
    if (!parent)
        setWindowFlags(FloatingFlags());
    TranslateTexts();
    resize(400, 775);
}

void TCPTHeaderDockForm::TranslateTexts()
{
    // The blank at the end is part of the caption.
    setWindowTitle(i18n::_("Information on project and Cone Penetration Test "));
}

bool TCPTHeaderDockForm::AcceptsDockClient(TDockClient *Client) const
{
    return qobject_cast<TCPTHeaderDockForm *>(Client) != nullptr;
}

Qt::WindowFlags TCPTHeaderDockForm::FloatingFlags() const
{
    return Qt::Tool | Qt::FramelessWindowHint;
}
