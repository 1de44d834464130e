#include "LoadWindow.h"

#include "Application.h"
#include "Status.h"

#include "forms/Fonts.h"

#include <QCloseEvent>
#include <QLabel>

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

} // namespace stavell
