#pragma once

#include <QWidget>

class QLabel;

namespace forms {
class PictureBox;
}

namespace stavell {

// About > Version: the program's name, version and use.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // name
    QLabel* Label2 = nullptr; // version
    QLabel* Label3 = nullptr; // what it is for
};

// About > Copyright: the distribution terms, as a picture.
class CopyrightWindow : public QWidget {
    Q_OBJECT
public:
    explicit CopyrightWindow(QWidget* parent = nullptr);

    forms::PictureBox* Picture1 = nullptr;
};

// The windows' one instances, created on first use.
AboutWindow& About();
CopyrightWindow& Form2();
void destroyAboutWindows();

// The drawing of the distribution terms, at the given size in pixels.
QImage distributionTermsPicture(const QSize& size);

} // namespace stavell
