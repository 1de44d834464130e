#include "regional/Regional.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    stavell::regional::registerWindows();
    QLabel placeholder(QStringLiteral("Stavell"));
    placeholder.show();
    return app.exec();
}
