// The header editor: a dockable tool form that shows the header of the active
// sounding. It is made once at start-up, hidden; closing only hides it. Here it takes
// part in docking; its pages and grids fill it later.
#pragma once

#include "editor/DockingUtils.h"

class TCPTHeaderDockForm : public TDockToolForm
{
    Q_OBJECT
  public:
    explicit TCPTHeaderDockForm(QWidget *parent = nullptr);

    // Shows the form's texts in the current language.
    void TranslateTexts();

  protected:
    // Only header editors dock onto the header editor.
    bool AcceptsDockClient(TDockClient *Client) const override;
    Qt::WindowFlags FloatingFlags() const override;
};

// The one header editor; nullptr before start-up has made it.
extern TCPTHeaderDockForm *CPTHeaderDockForm;
