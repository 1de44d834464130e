/*
 * Provides the base that load windows are built on. The constructor makes the status labels and
 * the two charts without content, and a derived class fills in captions, places, pictures and
 * menus through the protected helpers, with geometry given in twips on client_. Mouse and menu
 * events are passed on to handlers the derived class supplies. Closing runs Form_Unload, which
 * leads back to the main window.
 */
#include "LoadWindow.h"

#include "Application.h"
#include "StatusDisplay.h"
#include "UserAction.h"

#include "forms/Controls.h"
#include "forms/Fonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <cstddef>
#include <utility>

namespace stavell {

LoadWindow::LoadWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setFont(forms::formFont());
    client_ = new QWidget(this);
    setCentralWidget(client_);
    // No text and no size yet: placeStatusLabels supplies both.
    auto label = [this](const char* name) {
        return forms::makeLabel(client_, QLatin1String(name), QString(), 0, 0, 0, 0);
    };
    lblpax = label("lblpax");
    warning = label("warning");
    lblbow = label("lblbow");
    lblmf = label("lblmf");
    lbltot = label("lbltot");
    lblpass = label("lblpass");
    lblmaxtow = label("lblmaxtow");
    lblmaxfuel = label("lblmaxfuel");
    warning->setWordWrap(true);
    Picture4 = new forms::PictureBox(client_);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture3 = new forms::PictureBox(client_);
    Picture3->setObjectName(QStringLiteral("Picture3"));
}

void LoadWindow::setClientSize(double widthTwips, double heightTwips)
{
    const int w = forms::twipsToPixels(widthTwips);
    const int h = forms::twipsToPixels(heightTwips);
    client_->setFixedSize(w, h);
    adjustSize();
    // The size hint covers client_ and the menu bar as they are now, so menus added to an empty
    // bar afterwards are not counted.
    setFixedSize(sizeHint());
}

void LoadWindow::Form_Unload()
{
    const UserAction action;
    showStatus(*this);
    // Comes before selectAircraft, which is to work with the main list's type and no longer with
    // this window's.
    endAdjust();
    selectAircraft();
    showMainWindow();
}

void LoadWindow::closeEvent(QCloseEvent* event)
{
    // Virtual, so a derived class's own unload runs. Accepting the event hides the window; nothing
    // here deletes it.
    Form_Unload();
    event->accept();
}

void LoadWindow::placeStatusLabels(const std::array<LabelPlace, 8>& places)
{
    // The order is a contract with the callers: places[i] belongs to labels[i], so a swap here
    // would put captions and positions on the wrong labels.
    const std::array<QLabel*, 8> labels = {lblbow, lblpax, lblmf, lbltot, warning, lblpass, lblmaxtow, lblmaxfuel};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelPlace& p = places[i];
        labels[i]->setText(QLatin1String(p.caption));
        forms::place(labels[i], p.left, p.top, p.width, p.height);
    }
}

forms::PictureBox* LoadWindow::addPicture(const char* name, double left, double top, double width, double height,
                                          MouseHandler mouseDown, MouseHandler mouseMove)
{
    auto* picture = new forms::PictureBox(client_);
    picture->setObjectName(QLatin1String(name));
    picture->setTwipsGeometry(left, top, width, height);
    // Adapts a handler to the picture's signal by narrowing button and shift to 16 bits. The inner
    // lambda keeps its own copy, because the parameter is gone by the time the mouse is used.
    auto hand = [](const MouseHandler& handler) {
        return [handler](int button, int shift, float x, float y) {
            handler(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift), x, y);
        };
    };
    // An omitted handler is an empty std::function, and calling one throws, so it is not
    // connected.
    if (mouseDown)
        connect(picture, &forms::PictureBox::mouseDown, this, hand(mouseDown));
    if (mouseMove)
        connect(picture, &forms::PictureBox::mouseMove, this, hand(mouseMove));
    return picture;
}

// Makes new labels on each call, so it is meant to run once per window; a second call would leave
// the earlier labels on the client area with no member pointing to them.
void LoadWindow::addCaptions(const Place& label1, const Place& label2, const Place& label3)
{
    Label1 = forms::makeLabel(client_, QStringLiteral("Label1"), QStringLiteral("Demonstrated configuration"),
                              label1.left, label1.top, label1.width, label1.height);
    Label1->setFont(forms::arialFont(9.75, true));
    Label2 = forms::makeLabel(client_, QStringLiteral("Label2"), QStringLiteral("Longitudinal Balance"), label2.left,
                              label2.top, label2.width, label2.height);
    Label3 = forms::makeLabel(client_, QStringLiteral("Label3"), QStringLiteral("Lateral Balance"), label3.left,
                              label3.top, label3.width, label3.height);
}

void LoadWindow::addRule(double x1, double x2, double y)
{
    Line1 = forms::makeRule(client_, QStringLiteral("Line1"), x1, x2, y);
}

QMenu* LoadWindow::addMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* LoadWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler)
{
    // With this window as the context object, the connection ends when the window is destroyed.
    QAction* item = menu->addAction(caption, this, asUserAction(std::move(handler)));
    item->setObjectName(name);
    return item;
}

} // namespace stavell
