// Drag-and-dock: tool forms that float as their own windows or sit docked in a dock
// site (a panel of the main window, a host window, another tool form).
//
// A dockable control (TDockClient) is dragged by its grip strip. While it moves, the
// site under the mouse is asked whether it takes the control (DockOver) and where it
// would land (the drag object's DockRect, shown by the drag object); on release the
// site gets the drop (DockDrop), or, with no site taking it, the control floats there.
// ManualDock and ManualFloat do the same from code.
//
// A site that holds controls lays them out through a TDockZone (side by side or one
// above the other, by the alignment of each drop). When a control leaves a site, the
// site hears it first (UnDock, with the site it goes to); when a control arrives,
// after it is in place (DockDropped).
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class QDockWidget;
class QLabel;
class QMainWindow;
class QSplitter;
class QToolButton;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TDockClient;
class TDockSite;

// One drag of a dockable control, made by the control when the drag starts.
class TDragDockObject
{
  public:
    explicit TDragDockObject(TDockClient *AControl) : F_Control(AControl) {}
    virtual ~TDragDockObject() = default;

    TDockClient *Control() const { return F_Control; }
    // Where the control would land, in screen coordinates.
    QRect DockRect;
    // The alignment a drop onto a site that lays out its clients gives, and the
    // control beside which it lands (nullptr: none).
    TAlign DropAlign = alClient;
    TDockClient *DropOnControl = nullptr;
    // The site under the mouse that accepted, else nullptr.
    TDockSite *DragTarget = nullptr;

    // Whether the image is erased before each move; drawn images that follow the mouse
    // themselves answer False.
    virtual bool GetEraseWhenMoving() { return true; }
    virtual void DrawDragDockImage() {}
    virtual void EraseDragDockImage() {}

  private:
    TDockClient *F_Control;
};

// Anything a dockable control can be dropped on. Sites register themselves while they
// exist, so a drag finds them.
class TDockSite
{
  public:
    TDockSite();
    virtual ~TDockSite();
    TDockSite(const TDockSite &) = delete;
    TDockSite &operator=(const TDockSite &) = delete;

    // The widget the site's controls are docked into.
    virtual QWidget *SiteWidget() const = 0;
    // The screen rectangle in which a drag finds the site: its widget, 10 pixels more
    // on every side; nothing while the widget is not shown.
    virtual QRect InfluenceRect() const;

    // Whether the site takes drops at all.
    bool DockSite = true;
    // Whether Client may dock here at all (GetSiteInfo); every control by default.
    virtual bool GetSiteInfo(TDockClient *Client) const;
    // Drag over the site at ScreenPos: True to accept; sets Source.DockRect (default:
    // the site's screen rectangle) and Source.DropAlign.
    virtual bool DockOver(TDragDockObject &Source, const QPoint &ScreenPos);
    // The drop of an accepted drag: the control is docked here with Source.DropAlign.
    virtual void DockDrop(TDragDockObject &Source, const QPoint &ScreenPos);

    // --- Sites that hold controls ------------------------------------------------
    // The controls docked here, in layout order.
    virtual QList<TDockClient *> DockClients() const { return {}; }
    int DockClientCount() const { return int(DockClients().size()); }
    // Those of them not hidden.
    int VisibleDockClientCount() const;
    // Places a control that has just been reparented into SiteWidget(); DropOn: the
    // control beside which it goes, if any.
    virtual void InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn);
    // The control is leaving; it is still here.
    virtual void RemoveControl(TDockClient *Client);
    // Events: a control leaves for NewTarget (nullptr: it floats), respectively a
    // control has been docked here.
    virtual void UnDock(TDockClient *Client, TDockSite *NewTarget);
    virtual void DockDropped(TDockClient *Client);

    // The site whose influence rectangle holds ScreenPos and that may take Dragged: the
    // innermost one when sites lie inside each other. Never Dragged itself or a site
    // inside it.
    static TDockSite *FindDockSite(const QPoint &ScreenPos, TDockClient *Dragged);
};

// The layout of a site that holds controls: one splitter, controls side by side after
// a left or right drop, one above the other after a top or bottom drop.
class TDockZone
{
  public:
    explicit TDockZone(QWidget *Site);

    QSplitter *Splitter() const { return F_Splitter; }
    QList<TDockClient *> Clients() const;
    void Insert(TDockClient *Client, TAlign Align, TDockClient *DropOn);
    // The alignment of a drop at a point of the site (screen): beside the control
    // under it (left, right, above or below, by its nearest edge), else alClient.
    TAlign AlignAt(const QPoint &ScreenPos, TDockClient *&DropOn) const;

  private:
    QSplitter *F_Splitter;
};

// A dockable tool form: floats as a tool window or sits in a site. Its content goes
// below the grip strip, which shows the caption and a close button and starts drags.
class TDockClient : public QWidget, public TDockSite
{
    Q_OBJECT
  public:
    explicit TDockClient(QWidget *parent = nullptr);
    ~TDockClient() override;

    QWidget *SiteWidget() const override { return const_cast<TDockClient *>(this); }
    QRect InfluenceRect() const override;

    // The site the control is docked in; nullptr while it floats.
    TDockSite *HostDockSite() const { return F_Host; }
    bool Floating() const { return F_Host == nullptr; }

  signals:
    // The user closed the control (its grip's close button, or the window's own while
    // it floats); a close by the program does not count.
    void ClosedByUser();

  public:
    // Docks the control into Site with Align (beside DropOn when given): the old site
    // hears UnDock first, the new one DockDropped after. Visibility is kept.
    void ManualDock(TDockSite *Site, TAlign Align, TDockClient *DropOn = nullptr);
    // Floats the control as its own window at ScreenRect. Visibility is kept.
    void ManualFloat(const QRect &ScreenRect);
    // The size the control takes when it floats.
    int UndockWidth = 200;
    int UndockHeight = 300;

    // The area below the grip strip that holds the form's controls.
    QWidget *Body() const { return F_Body; }
    QWidget *GripStrip() const { return F_Grip; }

    // --- Dragging (also for tests, which have no mouse) ------------------------------
    void BeginDockDrag();
    // The drag has moved to ScreenPos: finds the site and lets the drag object show it.
    void MoveDockDrag(const QPoint &ScreenPos);
    // Drops at ScreenPos onto the accepting site, or floats the control there.
    void EndDockDrag(const QPoint &ScreenPos);
    TDragDockObject *DragObject() const { return F_Drag.get(); }

  protected:
    // The drag object of a new drag (the start-dock event); a plain one by default.
    virtual TDragDockObject *StartDock();
    // Window flags while floating.
    virtual Qt::WindowFlags FloatingFlags() const;

    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Reparent(QWidget *NewParent, Qt::WindowFlags Flags);

    TDockSite *F_Host = nullptr;
    QWidget *F_Grip;
    QLabel *F_GripCaption;
    QToolButton *F_CloseButton;
    QWidget *F_Body;
    std::unique_ptr<TDragDockObject> F_Drag;
    QPoint F_PressPos;
    bool F_Pressed = false;
    QPoint F_GrabOffset;
};

// A panel of a main window that tool forms dock into: a dock widget at one side. Its
// behaviour is set through events, as the main window wants it. Width 0 means hidden.
class TDockPanel : public QWidget, public TDockSite
{
    Q_OBJECT
  public:
    TDockPanel(QMainWindow *Window, Qt::DockWidgetArea Area, const QString &Name);

    QWidget *SiteWidget() const override { return const_cast<TDockPanel *>(this); }
    // While hidden the panel is a line at its edge of the main window's centre; a drag
    // finds it within 10 pixels of that line.
    QRect InfluenceRect() const override;
    // The dock widget that shows the panel.
    QDockWidget *Dock() const { return F_Dock; }

    int Width() const { return F_Width; }
    // 0 hides the panel; any other width shows it that wide.
    void SetWidth(int Value);

    QList<TDockClient *> DockClients() const override { return F_Zone.Clients(); }
    void InsertControl(TDockClient *Client, TAlign Align, TDockClient *DropOn) override;

    bool GetSiteInfo(TDockClient *Client) const override;
    bool DockOver(TDragDockObject &Source, const QPoint &ScreenPos) override;
    void UnDock(TDockClient *Client, TDockSite *NewTarget) override;
    void DockDropped(TDockClient *Client) override;

    std::function<bool(TDockClient *)> OnGetSiteInfo;
    // Sets Source.DockRect; returns Accept.
    std::function<bool(TDragDockObject &, const QPoint &)> OnDockOver;
    std::function<void(TDockClient *)> OnDockDrop;
    std::function<void(TDockClient *, TDockSite *)> OnUnDock;
    // The owner's operation that shows (with its client) or hides the panel; what a
    // docked form calls when it closes.
    std::function<void(bool MakeVisible, QWidget *Client)> ShowDockPanel;

  private:
    QMainWindow *F_Window;
    Qt::DockWidgetArea F_Area;
    QDockWidget *F_Dock;
    TDockZone F_Zone;
    int F_Width = 0;
};
