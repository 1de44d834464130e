#include "AboutWindows.h"

#include "MainWindow.h"

#include "forms/Controls.h"
#include "forms/PictureBox.h"

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace stavell {
namespace {

// Drawn into the window rather than read from a file, so it is always there.
constexpr char kTermsSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">
  <rect x="0" y="0" width="400" height="200" fill="#fbf8ef"/>
  <rect x="6" y="6" width="388" height="188" fill="none" stroke="#6b5a2e" stroke-width="2"/>
  <rect x="11" y="11" width="378" height="178" fill="none" stroke="#6b5a2e" stroke-width="0.75"/>
  <g font-family="Liberation Serif" fill="#2b2411">
    <text x="200" y="38" font-size="18" font-weight="bold" text-anchor="middle">Stavell 2.0</text>
    <text x="200" y="56" font-size="12" text-anchor="middle">Copyright (c) the Stavell developers</text>
    <text x="26" y="84" font-size="12">You may use this program and give copies of it to others free</text>
    <text x="26" y="99" font-size="12">of charge, as long as the program and this notice go with them</text>
    <text x="26" y="114" font-size="12">unchanged.</text>
    <text x="26" y="136" font-size="12">It is provided as it is, without any warranty. It is a planning aid</text>
    <text x="26" y="151" font-size="12">for flight simulation only: never load a real aircraft by its figures.</text>
    <text x="200" y="178" font-size="10" font-style="italic" text-anchor="middle">The aircraft pictures and sample files were made for this program.</text>
  </g>
</svg>)svg";

// Returns the pointer by reference, so that About() can fill it and destroyAboutWindows() can set
// it back to null.
AboutWindow*& aboutInstance()
{
    static AboutWindow* w = nullptr;
    return w;
}

CopyrightWindow*& copyrightInstance()
{
    static CopyrightWindow* w = nullptr;
    return w;
}

QLabel* addLabel(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* l = new QLabel(text, parent);
    forms::place(l, left, top, width, height);
    return l;
}

} // namespace

// Qt::Window keeps this a top-level window even when a parent is given. The labels are its
// children, so Qt deletes them with it.
AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    setFont(formFont());
    setFixedSize(forms::twipsToPixels(4800), forms::twipsToPixels(2520));

    Label1 = addLabel(this, QStringLiteral("Stavell"), 240, 240, 4320, 615);
    Label1->setFont(serifFont(20, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2 = addLabel(this, QStringLiteral("Version 2.0"), 240, 900, 4320, 255);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label3 = addLabel(this,
                      QStringLiteral("Sets the passenger and cargo load of the simulator's aircraft: choose an "
                                     "aircraft, press \"Adjust\", load its seats and holds, and save the load "
                                     "into the aircraft's aircraft.cfg."),
                      240, 1320, 4320, 960);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

CopyrightWindow::CopyrightWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Copyright and Distribution"));
    setFixedSize(forms::twipsToPixels(6480), forms::twipsToPixels(3480));

    Picture1 = new forms::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setTwipsGeometry(240, 240, 6000, 3000);
    // The geometry must be set before this line, because the picture is drawn for the box's
    // current size.
    Picture1->setPicture(distributionTermsPicture(Picture1->size()));
}

AboutWindow& About()
{
    if (!aboutInstance())
        aboutInstance() = new AboutWindow;
    return *aboutInstance();
}

CopyrightWindow& Form2()
{
    if (!copyrightInstance())
        copyrightInstance() = new CopyrightWindow;
    return *copyrightInstance();
}

void destroyAboutWindows()
{
    // Deleting null does nothing, so a window that was never opened needs no check. The null set
    // afterwards lets a later About() build a new window instead of returning a deleted one.
    delete aboutInstance();
    aboutInstance() = nullptr;
    delete copyrightInstance();
    copyrightInstance() = nullptr;
}

QImage distributionTermsPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so it is filled before anything is drawn.
    picture.fill(Qt::white);
    // fromRawData makes no copy, which works because the array lives as long as the program. The -
    // 1 leaves out the terminating zero, which is not part of the XML.
    QSvgRenderer renderer(QByteArray::fromRawData(kTermsSvg, sizeof(kTermsSvg) - 1));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The drawing is stretched to fill the given size. The 6000 by 3000 box has the same 2:1 shape
    // as the 400 by 200 view box.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

} // namespace stavell
