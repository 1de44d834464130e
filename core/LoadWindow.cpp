#include "LoadWindow.h"

#include "Application.h"
#include "Status.h"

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
    auto label = [this](const char* name) {
        auto* l = new QLabel(client_);
        l->setObjectName(QLatin1String(name));
        return l;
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
    setFixedSize(sizeHint());
}

void LoadWindow::Form_Unload()
{
    showStatus(*this);
    selectAircraft();
    showMainWindow();
}

void LoadWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void LoadWindow::placeStatusLabels(const std::array<LabelPlace, 8>& places)
{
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
    auto hand = [](const MouseHandler& handler) {
        return [handler](int button, int shift, float x, float y) {
            handler(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift), x, y);
        };
    };
    if (mouseDown)
        connect(picture, &forms::PictureBox::mouseDown, this, hand(mouseDown));
    if (mouseMove)
        connect(picture, &forms::PictureBox::mouseMove, this, hand(mouseMove));
    return picture;
}

QMenu* LoadWindow::addMenu(const char* name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* LoadWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler)
{
    QAction* item = menu->addAction(caption, this, std::move(handler));
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace stavell
