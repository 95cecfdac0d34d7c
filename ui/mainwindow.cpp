// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "designcheck/statusline.h"
#include "model/controlnames.h"
#include "model/fieldcaptions.h"
#include "model/windowdescription.h"
#include "ui/accessibletext.h"
#include "ui/applicationicon.h"
#include "ui/chartview.h"
#include "ui/designchecklayout.h"
#include "ui/displaytext.h"
#include "ui/fieldedit.h"
#include "ui/fonts.h"
#include "ui/operatingpointlayout.h"
#include "ui/pictures.h"
#include "ui/statuslineview.h"
#include "ui/useraction.h"
#include "ui/windowlayout.h"
#include "ui/windowplacement.h"

namespace quenlor::ui {
namespace {

// Where a group box's client area starts: inside its frame, below its caption.
constexpr QPoint kGroupClientOrigin{2, 15};

const Placement* placementOf(std::string_view name)
{
    static const std::map<std::string_view, const Placement*> byName = [] {
        std::map<std::string_view, const Placement*> map;
        for (const auto* table : {&windowLayout(), &designCheckLayout(), &operatingPointLayout()}) {
            for (const Placement& placement : *table)
                map.emplace(placement.name, &placement);
        }
        return map;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Red: return QColor(255, 0, 0);
    case Colour::Blue: return QColor(0, 0, 255);
    case Colour::Green: return QColor(0, 128, 0);
    case Colour::Black: break;
    }
    return QColor(0, 0, 0);
}

// The light surface the window's fixed colours were chosen for: red inputs, green and blue results and
// black captions on light grey, black on the white and orange boxes. The window draws on it whatever the
// system's palette, so a dark palette does not put black captions on near-black; every role is set, so
// none is taken from the system's palette.
QPalette lightSurface()
{
    // The face colour; text, base and shades follow from it, the roles below it does not set.
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    palette.setColor(QPalette::Highlight, QColor(0, 90, 180));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 0, 238));
    palette.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    return palette;
}

// A widget is given a font or a palette of its own only where that changes what it shows: the toolkit
// resolves each one set against the container's and announces it to the widget and its children, which
// for every one of the window's few hundred widgets is a good part of the window's start-up.
void setFontWhereNew(QWidget& widget, const QFont& font)
{
    if (font != widget.font())
        widget.setFont(font);
}

void setPaletteWhereNew(QWidget& widget, const QPalette& palette)
{
    if (palette != widget.palette())
        widget.setPalette(palette);
}

// Keeps a control at its design distance from its container's right edge, so that a window narrower
// than its design (on a small or dense screen) still shows it whole.
class RightAnchor : public QObject {
public:
    RightAnchor(QWidget* control, int rightMargin) : QObject(control), control_(control), rightMargin_(rightMargin)
    {
        control->parentWidget()->installEventFilter(this);
        control->parentWidget()->setMinimumWidth(control->width() + rightMargin);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const int left = control_->parentWidget()->width() - rightMargin_ - control_->width();
            control_->move(std::max(0, left), control_->y());
        }
        return false;
    }

private:
    QWidget* control_;
    int rightMargin_;
};

// Clicks and double-clicks on a control go to the model as the user's.
class ClickForwarder : public QObject {
public:
    ClickForwarder(Control& control, QObject* parent) : QObject(parent), control_(control) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && control_.onClick) {
            userAction([&] { control_.userClick(); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick && control_.onDblClick) {
            userAction([&] { control_.userDblClick(); });
            return true;
        }
        return false;
    }

private:
    Control& control_;
};

// A radio group: a group box with its items side by side (the unit switch) or one below the other.
class RadioBox : public QGroupBox {
public:
    RadioBox(RadioGroup& group, bool stacked, QWidget* parent)
        : QGroupBox(parent), group_(group), buttons_(new QButtonGroup(this)), stacked_(stacked)
    {
        setObjectName(QString::fromUtf8(group.name()));
        for (int i = 0; i < static_cast<int>(group.items().size()); ++i) {
            auto* button = new QRadioButton(this);
            button->setObjectName(objectName() + QString::number(i));
            buttons_->addButton(button, i);
        }
        connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
            userAction([&] { group_.userSelect(index); });
            showModel();
        });
    }

    void showModel()
    {
        setTitle(QString::fromStdString(group_.caption()));
        const int selected = group_.itemIndex();
        buttons_->setExclusive(false); // so that no item may be selected, as before the first showing
        for (QAbstractButton* button : buttons_->buttons()) {
            const int index = buttons_->id(button);
            button->setText(QString::fromStdString(group_.items()[static_cast<std::size_t>(index)]));
            button->setAccessibleName(spokenName({title(), button->text()}));
            button->setChecked(index == selected);
        }
        buttons_->setExclusive(true);
    }

    QAbstractButton* item(int index) const { return buttons_->button(index); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Columns spread evenly over the width, 6 pixels apart; stacked, rows of 24 pixels.
        const int spacing = 6;
        const int count = static_cast<int>(buttons_->buttons().size());
        const int column = (width() - kGroupClientOrigin.x() * 2 - spacing * (count + 1)) / count;
        const int row = 24;
        for (QAbstractButton* button : buttons_->buttons()) {
            const int index = buttons_->id(button);
            if (stacked_)
                button->setGeometry(kGroupClientOrigin.x() + spacing, 20 + index * row,
                                    width() - kGroupClientOrigin.x() * 2 - spacing * 2, row - 2);
            else
                button->setGeometry(kGroupClientOrigin.x() + spacing + index * (column + spacing), 24, column, 28);
        }
    }

private:
    RadioGroup& group_;
    QButtonGroup* buttons_;
    bool stacked_;
};

} // namespace

MainWindow::MainWindow(Application& calculator)
    : calculator_(calculator), form_(calculator.form()), document_(std::make_unique<DesignDocument>(calculator, this))
{
    setObjectName(QString::fromStdString(std::string(kWindowName)));
    setPalette(lightSurface());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font(windowFontFamily());
    font.setPixelSize(16);
    setFont(font);

    // The window's own controls and the pages' tabs first; the controls on the pages follow page by page
    // (buildPage). A container takes its font and colours before its controls are made, so they are born
    // with them.
    for (const auto& control : form_.controls()) {
        if (pageOf(*control) == nullptr) {
            buildControl(*control);
            placeControl(*control);
        }
    }
    pagesNotBuilt_.insert(pageControls_.begin(), pageControls_.end());
    createShortcuts();
    createMenus();
    document_->onFileChange = [this] {
        showTitle();
        if (settings_)
            settings_->saveDocument(*this);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    // The unit switch across the top, the pages filling the middle, the bar with the close button below.
    widget(kUnitSwitch)->setFixedHeight(placementOf(kUnitSwitch)->height);
    widget(kBottomBar)->setFixedHeight(placementOf(kBottomBar)->height);
    for (const std::string_view name : {kUnitSwitch, kPages, kBottomBar})
        layout->addWidget(widget(name), name == kPages ? 1 : 0);
    pages_->setCurrentIndex(0);

    // The pages are tall enough for every control at the design size; smaller, they scroll.
    const int pageHeight = kDesignHeight - 64 - 50 - 29 + kExtraHeight;
    const int chrome = pages_->tabBar()->sizeHint().height() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The menu bar comes on top of the design's height.
    designSize_ = QSize(kDesignWidth, menuBar_->sizeHint().height() + 64 + 50 + chrome + pageHeight);
    resize(designSize_);

    // A page shows the model as it is built; the page in front is built as the model shows it.
    for (const auto& control : form_.controls()) {
        if (pageOf(*control) == nullptr)
            refresh(*control);
    }
    form_.onDisplayChange = [this](Control& control) { refresh(control); };
    calculator_.statusLine().onMarksChange = [this] { showMarks(); };
    // A click on a tab brings its page to the front in the model too.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        for (const auto& control : form_.controls()) {
            if (control->kind() == ControlKind::Page && pageScroll(*control) == pages_->widget(index)) {
                buildPage(*control);
                static_cast<PageControl*>(control->parent())->setActivePage(*control);
            }
        }
        // A page whose results were put off while it was behind shows them as the inputs now give them.
        form_.settle();
    });
    // The first frame shows the page in front; the pages behind it wait until that frame is drawn.
    buildPage(*pageControls_[static_cast<std::size_t>(pages_->currentIndex())]);
}

MainWindow::~MainWindow()
{
    form_.onDisplayChange = nullptr; // the model may outlive its window
    calculator_.statusLine().onMarksChange = nullptr;
}

void MainWindow::createMenus()
{
    const auto text = [this](std::string_view key) { return QString::fromStdString(calculator_.texts().current(key)); };
    const auto action = [&](QMenu* menu, std::string_view key, const QKeySequence& shortcut, auto slot) {
        auto* created = menu->addAction(text(key));
        created->setShortcut(shortcut);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, slot);
        addAction(created); // the shortcut works wherever the focus is in the window
        return created;
    };
    using namespace texts;
    menuBar_ = new QMenuBar(this);
    // Qt's own button for the menus that do not fit, named for screen readers like every other button.
    if (auto* more = menuBar_->findChild<QWidget*>("qt_menubar_ext_button"))
        more->setAccessibleName(text(kMenuMore));
    QMenu* file = menuBar_->addMenu(text(kMenuFile));
    actionNew = action(file, kMenuNew, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { document_->newDesign(); });
    actionOpen = action(file, kMenuOpen, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { document_->open(); });
    menuOpenRecent = file->addMenu(text(kMenuOpenRecent));
    menuOpenRecent->setObjectName("menuOpenRecent");
    connect(menuOpenRecent, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    actionSave = action(file, kMenuSave, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { document_->save(); });
    actionSaveAs =
        action(file, kMenuSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { document_->saveAs(); });
    file->addSeparator();
    actionExport = action(file, kMenuExport, QKeySequence(), [this] { document_->exportSheet(); });
    actionPrint = action(file, kMenuPrint, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { document_->print(); });
    file->addSeparator();
    // Quit and Instructions are the window-wide keys of createShortcuts, shown in the menus too.
    actionQuit->setText(text(kMenuQuit));
    file->addAction(actionQuit);
    QMenu* edit = menuBar_->addMenu(text(kMenuEdit));
    // Both go through the calculator's history, also from inside a field (FieldEdit passes them on).
    actionUndo = action(edit, kMenuUndo, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (UndoStack* history = form_.history())
            userAction([&] { history->undo(); });
    });
    actionUndo->setObjectName("actionUndo");
    actionRedo = action(edit, kMenuRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] {
        if (UndoStack* history = form_.history())
            userAction([&] { history->redo(); });
    });
    actionRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actionRedo->setObjectName("actionRedo");
    actionUndo->setEnabled(false);
    actionRedo->setEnabled(false);
    edit->addSeparator();
    actionCopyResults = action(edit, kMenuCopyResults, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                               [this] { document_->copyResults(); });
    QMenu* help = menuBar_->addMenu(text(kMenuHelp));
    actionInstructions->setText(text(kMenuInstructions));
    help->addAction(actionInstructions);
    actionAbout = action(help, kMenuAbout, QKeySequence(), [this] { showAbout(); });
}

void MainWindow::fillRecentMenu()
{
    menuOpenRecent->clear();
    const QStringList files = document_->recentFiles().files();
    for (const QString& file : files) {
        QAction* open = menuOpenRecent->addAction(QFileInfo(file).fileName());
        open->setToolTip(file);
        open->setData(file);
        connect(open, &QAction::triggered, this, [this, file] { document_->openFile(file); });
    }
    menuOpenRecent->addSeparator();
    QAction* clear =
        menuOpenRecent->addAction(QString::fromStdString(calculator_.texts().current(texts::kMenuClearRecent)));
    clear->setObjectName("actionClearRecent");
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        document_->recentFiles().clear();
        if (document_->onFileChange)
            document_->onFileChange();
    });
}

void MainWindow::showTitle()
{
    const QString application = QString::fromStdString(form_.control(kWindowName).caption());
    // Until a file is opened or saved, or a change is made, the window is named as it always was.
    const bool unsaved = shownOnce_ && document_->unsaved();
    if (document_->file().isEmpty() && !unsaved) {
        setWindowTitle(application);
        return;
    }
    setWindowTitle(document_->name() + (unsaved ? "*" : "") + QString::fromUtf8(" \u2014 ") + application);
}

void MainWindow::followHistory()
{
    const UndoStack& history = *form_.history();
    const auto named = [this](std::string_view bare, std::string_view withName, const UndoStack::Step* step) {
        const texts::TextTable& texts = calculator_.texts();
        return QString::fromStdString(step == nullptr ? texts.current(bare)
                                                      : texts::fillIn(texts.current(withName), {step->name}));
    };
    actionUndo->setText(named(texts::kMenuUndo, texts::kMenuUndoStep, history.undoStep()));
    actionRedo->setText(named(texts::kMenuRedo, texts::kMenuRedoStep, history.redoStep()));
    actionUndo->setEnabled(history.canUndo());
    actionRedo->setEnabled(history.canRedo());
    showTitle();
}

void MainWindow::rememberIn(QSettings& settings)
{
    settings_ = std::make_unique<WindowSettings>(settings);
    settings_->restoreDocument(*this);
}

void MainWindow::showAbout()
{
    const auto text = [this](std::string_view key) { return QString::fromStdString(calculator_.texts().current(key)); };
    using namespace texts;
    // The credits are those of the hidden panel on the flat plate page.
    const QString version =
        QString::fromStdString(fillIn(calculator_.texts().current(kAboutVersion), {QUENLOR_VERSION}));
    const QString about = QString::fromStdString(form_.control(kWindowName).caption()) + "\n" + version + "\n\n" +
                          text(kAboutLicence) + "\n\n" + displayText(form_.control(kCreditsLine1).caption()) + "\n" +
                          displayText(form_.control(kCreditsLine2).caption());
    QMessageBox box(QMessageBox::Information, text(kAboutTitle), about, QMessageBox::NoButton, this);
    box.setObjectName("about");
    box.setDefaultButton(box.addButton(text(kOkButton), QMessageBox::AcceptRole));
    box.exec();
}

QWidget* MainWindow::widget(std::string_view name)
{
    const Control* control = form_.find(name);
    if (control == nullptr)
        return nullptr;
    if (const Control* page = pageOf(*control))
        buildPage(*page);
    return widgetOf(*control);
}

QWidget* MainWindow::pageContent(std::string_view name)
{
    const Control* page = form_.find(name);
    if (page == nullptr || page->kind() != ControlKind::Page)
        return nullptr;
    buildPage(*page);
    return widgetOf(*page);
}

const Control* MainWindow::pageOf(const Control& control) const
{
    for (const Control* container = control.parent(); container != nullptr; container = container->parent()) {
        if (container->kind() == ControlKind::Page)
            return container;
    }
    return nullptr;
}

void MainWindow::buildPage(const Control& page)
{
    if (pagesNotBuilt_.erase(&page) == 0)
        return;
    std::vector<Control*> built;
    for (const auto& control : form_.controls()) {
        if (pageOf(*control) == &page) {
            buildControl(*control);
            placeControl(*control);
            built.push_back(control.get());
        }
    }
    buildBevels(page);
    threadFocusChain();
    for (Control* control : built)
        refresh(*control);
    describeForScreenReaders(page);
    showMarks();
}

void MainWindow::showMarks()
{
    marks_.show(calculator_.statusLine().marks(), [this](std::string_view field) -> QWidget* {
        const Control* control = form_.find(field);
        return control != nullptr ? widgetOf(*control) : nullptr;
    });
}

void MainWindow::threadFocusChain()
{
    // A click on a page's tab moves the focus from the page before along the toolkit's focus chain, the
    // order the widgets were made in: into the first widget of the new page that chain meets. The controls
    // of a page built later join the chain where the window's description puts them, so that the focus
    // lands where it would if every page were built at once.
    QWidget* previous = nullptr;
    for (const auto& control : form_.controls()) {
        const auto takers = focusTakers_.find(control.get());
        if (takers == focusTakers_.end())
            continue;
        for (QWidget* taker : takers->second) {
            if (previous != nullptr && pageOf(*control) != nullptr)
                QWidget::setTabOrder(previous, taker);
            previous = taker;
        }
    }
}

QWidget* MainWindow::widgetOf(const Control& control) const
{
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* MainWindow::pageScroll(const Control& page) const
{
    // A page's content sits in the viewport of the scroll area that is the tab.
    QWidget* content = widgetOf(page);
    return content == nullptr ? nullptr : content->parentWidget()->parentWidget();
}

QWidget* MainWindow::parentFor(const Control& control) const
{
    const Control* parent = control.parent();
    if (parent == nullptr || parent->kind() == ControlKind::Window)
        return const_cast<MainWindow*>(this);
    return widgetOf(*parent);
}

void MainWindow::buildControl(Control& control)
{
    QWidget* parent = parentFor(control);
    QWidget* built = nullptr;
    switch (control.kind()) {
    case ControlKind::Window: widgets_.emplace(&control, this); return;
    case ControlKind::RadioGroup: {
        const Placement* placement = placementOf(control.name());
        const bool stacked = placement != nullptr && (placement->flags & kStacked);
        built = new RadioBox(static_cast<RadioGroup&>(control), stacked, parent);
        break;
    }
    case ControlKind::PageControl:
        pages_ = new QTabWidget(parent);
        built = pages_;
        break;
    case ControlKind::Page: {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(false);
        auto* content = new QWidget;
        scroll->setWidget(content);
        pages_->addTab(scroll, QString());
        pageControls_.push_back(&control);
        built = content;
        break;
    }
    case ControlKind::GroupBox: built = new QGroupBox(parent); break;
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        built = panel;
        break;
    }
    case ControlKind::Label:
        built = control.name() == kStatusWarnings ? new StatusLineView(parent) : new QLabel(parent);
        break;
    case ControlKind::Image:
        built = new PictureView(control.name() == kCellPicture ? Picture::CellCrossSections : Picture::UnipolarWiring,
                                control.name() != kWiringPicture, parent);
        break;
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true); // Tab leaves the instructions as it leaves any field
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
        memo->setPalette(palette);
        built = memo;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        if (control.name() == kCloseButton) {
            button->setIcon(closeGlyph());
            button->setIconSize(QSize(16, 16));
        }
        connect(button, &QPushButton::clicked, this, [&control] { userAction([&] { control.userClick(); }); });
        built = button;
        break;
    }
    case ControlKind::SpinBox: built = new SpinField(static_cast<SpinBox&>(control), parent); break;
    case ControlKind::Chart: built = new ChartView(static_cast<Chart&>(control), form_.separators(), parent); break;
    case ControlKind::TextBox: built = new FieldEdit(static_cast<TextBox&>(control), parent); break;
    }
    if (built->objectName().isEmpty())
        built->setObjectName(QString::fromUtf8(control.name()));
    if (control.kind() != ControlKind::Button && (control.onClick || control.onDblClick))
        built->installEventFilter(new ClickForwarder(control, built));
    widgets_.emplace(&control, built);
    // Made just now, the widget holds only its own parts (a spin box's text, a radio group's items).
    QWidget* outer = control.kind() == ControlKind::Page ? pageScroll(control) : built;
    std::vector<QWidget*> takers{outer};
    for (QWidget* part : outer->findChildren<QWidget*>())
        takers.push_back(part);
    std::erase_if(takers, [](const QWidget* taker) { return taker->focusPolicy() == Qt::NoFocus; });
    focusTakers_.emplace(&control, std::move(takers));
}

void MainWindow::placeControl(Control& control)
{
    QWidget* built = widgetOf(control);
    const Placement* placement = placementOf(control.name());
    if (placement == nullptr || built == this)
        return;
    if (control.kind() == ControlKind::Page) {
        // A page's content is as tall as its lowest control, so nothing is cut off.
        int bottom = placement->height;
        for (const auto& child : form_.controls()) {
            if (child->parent() == &control) {
                if (const Placement* inner = placementOf(child->name()))
                    bottom = std::max(bottom, inner->top + inner->height);
            }
        }
        built->resize(placement->width, bottom);
        return;
    }
    QPoint origin(placement->left, placement->top);
    const Control* parent = control.parent();
    if (parent != nullptr && (parent->kind() == ControlKind::GroupBox || parent->kind() == ControlKind::RadioGroup))
        origin += kGroupClientOrigin;
    built->setGeometry(QRect(origin, QSize(placement->width, placement->height)));

    if (placement->font.px > 0) {
        QFont font(windowFontFamily());
        font.setPixelSize(placement->font.px);
        font.setBold(placement->font.bold);
        setFontWhereNew(*built, font);
    }
    QPalette palette = built->palette();
    const bool field = control.kind() == ControlKind::TextBox || control.kind() == ControlKind::SpinBox;
    if (placement->font.px > 0 || placement->font.colour != Colour::Black)
        palette.setColor(field ? QPalette::Text : QPalette::WindowText, colourOf(placement->font.colour));
    if (placement->flags & kOrange)
        palette.setColor(QPalette::Base, QColor(255, 128, 0));
    setPaletteWhereNew(*built, palette);

    if (placement->flags & kAnchorRight) {
        const Placement* container = parent != nullptr ? placementOf(parent->name()) : nullptr;
        if (container != nullptr)
            new RightAnchor(built, container->width - placement->left - placement->width);
    }

    if (auto* edit = dynamic_cast<FieldEdit*>(built)) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        if (placement->flags & kRightToLeft)
            edit->setLayoutDirection(Qt::RightToLeft);
    } else if (auto* spin = dynamic_cast<SpinField*>(built)) {
        spin->edit()->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        setPaletteWhereNew(*spin->edit(), palette);
        setFontWhereNew(*spin->edit(), built->font());
    } else if (auto* label = dynamic_cast<QLabel*>(built)) {
        label->setWordWrap(placement->flags & kWordWrap);
        label->setAlignment(((placement->flags & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    } else if (auto* memo = dynamic_cast<QPlainTextEdit*>(built)) {
        memo->setReadOnly(placement->flags & kReadOnly);
        // A read-only text is still read with the keyboard: the caret moves and selects for copying.
        if (memo->isReadOnly())
            memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void MainWindow::buildBevels(const Control& page)
{
    for (const Bevel& bevel : bevels()) {
        const Control& onPage = form_.control(bevel.container);
        if (pageOf(onPage) != &page)
            continue;
        QWidget* container = widgetOf(onPage);
        auto* line = new QFrame(container);
        line->setFrameStyle(QFrame::VLine | QFrame::Raised);
        QPoint origin(bevel.left, bevel.top);
        if (dynamic_cast<QGroupBox*>(container) != nullptr)
            origin += kGroupClientOrigin;
        line->setGeometry(QRect(origin, QSize(3, bevel.height)));
        line->lower();
    }
}

void MainWindow::collectTabStops(const Control& container, std::vector<QWidget*>& chain) const
{
    // Depth first through the containers, each container's controls by their tab order.
    std::vector<Control*> children;
    for (const auto& child : form_.controls()) {
        if (child->parent() == &container)
            children.push_back(child.get());
    }
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        const Placement* pa = placementOf(a->name());
        const Placement* pb = placementOf(b->name());
        return (pa ? pa->tabOrder : 1000) < (pb ? pb->tabOrder : 1000);
    });
    for (const Control* child : children) {
        QWidget* built = widgetOf(*child);
        if (auto* spin = dynamic_cast<SpinField*>(built))
            chain.push_back(spin->edit());
        else if (dynamic_cast<FieldEdit*>(built) || dynamic_cast<QPlainTextEdit*>(built) ||
                 dynamic_cast<QPushButton*>(built))
            chain.push_back(built);
        collectTabStops(*child, chain);
    }
}

std::vector<QWidget*> MainWindow::tabChain() const
{
    std::vector<QWidget*> candidates;
    const int page = pages_->currentIndex();
    if (page >= 0 && page < static_cast<int>(pageControls_.size()))
        collectTabStops(*pageControls_[static_cast<std::size_t>(page)], candidates);
    // In the order a person reads the page, panel by panel; a stop no caption names (a button) stays
    // right after the stop before it.
    std::vector<std::pair<std::size_t, QWidget*>> reading;
    for (QWidget* stop : candidates)
        reading.emplace_back(
            readingPlace(stop->objectName().toStdString()).value_or(reading.empty() ? 0 : reading.back().first), stop);
    std::stable_sort(reading.begin(), reading.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    candidates.clear();
    for (const auto& [place, stop] : reading)
        candidates.push_back(stop);
    // The unit selection is one stop: its selected item, or the first while none is selected.
    if (auto* units = static_cast<RadioBox*>(widgetOf(form_.control(kUnitSwitch)))) {
        const int selected = form_.radioGroup(kUnitSwitch).itemIndex();
        candidates.push_back(units->item(selected >= 0 ? selected : 0));
    }
    collectTabStops(form_.control(kBottomBar), candidates);
    // Any stop that takes the focus: the toolkit itself takes Tab from the unselected items of the unit
    // selection, and at times from the selected one too.
    std::vector<QWidget*> chain;
    for (QWidget* stop : candidates) {
        if (stop != nullptr && stop->isVisibleTo(this) && stop->isEnabled() && stop->focusPolicy() != Qt::NoFocus)
            chain.push_back(stop);
    }
    return chain;
}

bool MainWindow::focusNextPrevChild(bool next)
{
    const std::vector<QWidget*> chain = tabChain();
    if (chain.empty())
        return QWidget::focusNextPrevChild(next);
    const auto size = static_cast<std::ptrdiff_t>(chain.size());
    const auto at = std::find(chain.begin(), chain.end(), QApplication::focusWidget());
    // From outside the chain (the page tabs), Tab starts at its beginning and Shift+Tab at its end.
    const std::ptrdiff_t index =
        at == chain.end() ? (next ? 0 : size - 1) : ((at - chain.begin()) + (next ? 1 : size - 1)) % size;
    focusStop(chain[static_cast<std::size_t>(index)], next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainWindow::focusStop(QWidget* stop, Qt::FocusReason reason)
{
    stop->setFocus(reason);
    // On a screen smaller than the design the page scrolls to show the whole field that has the focus,
    // with the 50 pixels around it that the scroll area keeps around a caret (it scrolls to the caret
    // after a Tab inside the page, and then finds it in view already).
    constexpr int kMargin = 50;
    for (QWidget* parent = stop->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) {
            const QRect area(stop->mapTo(scroll->widget(), QPoint(0, 0)), stop->size());
            scroll->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kMargin,
                                  area.height() / 2 + kMargin);
            return;
        }
    }
}

void MainWindow::showPage(int index)
{
    pages_->setCurrentIndex(index);
    const std::vector<QWidget*> chain = tabChain();
    if (!chain.empty())
        focusStop(chain.front(), Qt::TabFocusReason);
}

void MainWindow::createShortcuts()
{
    const auto action = [this](const QList<QKeySequence>& keys, auto slot) {
        auto* created = new QAction(this);
        created->setShortcuts(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, slot);
        addAction(created);
        return created;
    };
    actionQuit = action({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    actionInstructions = action({QKeySequence(Qt::Key_F1)}, [this] {
        const auto instructions = std::find_if(pageControls_.begin(), pageControls_.end(),
                                               [](const Control* page) { return page->name() == kInstructionsPage; });
        showPage(static_cast<int>(instructions - pageControls_.begin()));
    });
    // The next and the previous page, round.
    action({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
           [this] { showPage((pages_->currentIndex() + 1) % pages_->count()); });
    action({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
           [this] { showPage((pages_->currentIndex() + pages_->count() - 1) % pages_->count()); });
}

QString MainWindow::panelTitle(const Control& container) const
{
    // A group box or a page shows its title as its caption; a panel as the label across its top.
    if (!container.caption().empty())
        return QString::fromStdString(container.caption());
    if (const auto title = quenlor::panelTitle(container.name()))
        return QString::fromStdString(form_.control(*title).caption());
    return {};
}

void MainWindow::describeForScreenReaders(const Control& page)
{
    // The captions are final once the calculator is created, so the names are given once.
    const texts::TextTable& texts = calculator_.texts();
    const auto caption = [this](std::string_view name) {
        const Control* control = name.empty() ? nullptr : form_.find(name);
        return control != nullptr ? QString::fromStdString(control->caption()) : QString();
    };
    for (const FieldCaption& field : fieldCaptions()) {
        const Control& control = form_.control(field.field);
        if (pageOf(control) != &page)
            continue;
        const QString name =
            spokenName({panelTitle(*control.parent()), caption(field.heading), caption(field.caption)});
        QWidget* built = widgetOf(control);
        built->setAccessibleName(name);
        if (auto* spin = dynamic_cast<SpinField*>(built)) {
            spin->edit()->setAccessibleName(name);
            spin->upButton()->setAccessibleName(
                spokenName({name, QString::fromStdString(texts.current(texts::kSpinUpArrow))}));
            spin->downButton()->setAccessibleName(
                spokenName({name, QString::fromStdString(texts.current(texts::kSpinDownArrow))}));
        }
    }
    // The instructions have no caption of their own: their page's title names them.
    if (const Control& memo = form_.control(kInstructions); pageOf(memo) == &page)
        widgetOf(memo)->setAccessibleName(spokenName({QString::fromStdString(memo.parent()->caption())}));
}

void MainWindow::refresh(Control& control)
{
    QWidget* built = widgetOf(control);
    if (built == nullptr)
        return;
    const QString hint = displayText(control.hint());
    switch (control.kind()) {
    case ControlKind::Window: showTitle(); return;
    case ControlKind::TextBox:
    case ControlKind::SpinBox: {
        auto* edit = dynamic_cast<FieldEdit*>(built);
        if (edit == nullptr)
            edit = static_cast<SpinField*>(built)->edit();
        edit->showModel();
        break;
    }
    case ControlKind::RadioGroup: static_cast<RadioBox*>(built)->showModel(); break;
    case ControlKind::Chart: static_cast<ChartView*>(built)->showModel(); break;
    case ControlKind::PageControl:
        if (const Control* page = static_cast<PageControl&>(control).activePage()) {
            buildPage(*page); // before it shows, so the toolkit can move the focus into its fields
            pages_->setCurrentWidget(pageScroll(*page));
        }
        break;
    case ControlKind::Page: {
        QWidget* page = pageScroll(control);
        const int index = pages_->indexOf(page);
        pages_->setTabText(index, QString::fromStdString(control.caption()));
        // Read as a title, not letter by letter.
        const QString name = spokenName({QString::fromStdString(control.caption())});
        pages_->tabBar()->setAccessibleTabName(index, name);
        page->setAccessibleName(name);
        return;
    }
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(built)->setTitle(QString::fromStdString(control.caption()));
        break;
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(built);
        label->setText(QString::fromStdString(control.caption()));
        const Placement* placement = placementOf(control.name());
        // A label grows with its caption, one of fixed size too where a caption longer than the English
        // (a translation) would be cut short: labels stand left of their fields with room to spare. A
        // wrapped caption is never cut short.
        if (placement != nullptr && !(placement->flags & (kWordWrap | kAlignTop | kAlignBottom)))
            label->resize(std::max(placement->width, label->sizeHint().width()), label->height());
        if (placement != nullptr && (placement->flags & kWordWrap))
            label->resize(label->width(), std::max(placement->height, label->heightForWidth(label->width())));
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(built);
        button->setText(QString::fromStdString(control.caption()));
        // The name a screen reader reads, without the ampersand that marks the mnemonic.
        button->setAccessibleName(spokenName({QString(button->text()).remove('&')}));
        break;
    }
    case ControlKind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(built);
        QString lines = QString::fromStdString(control.caption());
        lines.chop(1); // the end of the last line
        if (memo->toPlainText() != lines)
            memo->setPlainText(lines);
        break;
    }
    default: break;
    }
    // A field a warning is about says the warning instead.
    const QString description = marks_.description(built, hint);
    built->setToolTip(description);
    built->setAccessibleDescription(description);
    if (auto* spin = dynamic_cast<SpinField*>(built))
        spin->edit()->setAccessibleDescription(description);
    if (built != this && control.kind() != ControlKind::Page)
        built->setVisible(control.visible());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // It opens where it was left, else within the screen, whoever shows it; from then on its size is the
    // user's.
    if (!settings_ || !settings_->restoreGeometry(*this))
        placeOnScreen(*this);
    userAction([&] { form_.show(); });
    if (settings_)
        settings_->restoreView(*this);
    // File > New starts over from here, and Edit > Undo goes back as far as here.
    calculator_.keepFirstRun();
    calculator_.startHistory([this](HistoryChange) { followHistory(); });
    // The keyboard starts where Tab starts: the first field of the page.
    if (const std::vector<QWidget*> chain = tabChain(); !chain.empty() && focusWidget() == nullptr)
        chain.front()->setFocus(Qt::ActiveWindowFocusReason);
    document_->markSaved(); // what the first showing computed is no change of the person's
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (framed_)
        return;
    framed_ = true;
    // Once the first frame is on the screen (the toolkit shows it as this painting ends): the icon, drawn
    // from its picture at every size a desktop asks for, and the pages behind the one in front.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setWindowIcon(applicationIcon());
            for (const Control* page : pageControls_)
                buildPage(*page);
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing asks about unsaved changes (through the host); Cancel keeps the window open.
    if (!form_.closed())
        userAction([&] { form_.close(); });
    if (form_.closed() || programKilled)
        event->accept();
    else
        event->ignore();
    if (event->isAccepted() && settings_)
        settings_->save(*this);
}

} // namespace quenlor::ui
