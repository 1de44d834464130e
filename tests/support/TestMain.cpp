#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The pictures and the black-box record were made with Debian's Liberation and DejaVu
// files alone. The forms take the first installed family of their lists, so a machine
// that also has the design families would draw with those: the fonts the tests see are
// narrowed to these two folders, on top of the machine's own font configuration (its
// hinting and aliases stay). STAVELL_TEST_MACHINE_FONTS set leaves every font in, to
// show that a machine's other fonts would change the pictures.
std::unique_ptr<QTemporaryDir> pinFonts()
{
    if (qEnvironmentVariableIsSet("STAVELL_TEST_MACHINE_FONTS"))
        return {};
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        qFatal("no folder for the tests' font configuration");
    // Relative, it is looked up where fontconfig keeps its own, as the variable's value is.
    const QString inForce = qEnvironmentVariableIsSet("FONTCONFIG_FILE") ? qEnvironmentVariable("FONTCONFIG_FILE")
                                                                         : QStringLiteral("fonts.conf");
    // The folders above the two are accepted too, or fontconfig would not go down into them.
    const QString config = QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>%1</include>
  <selectfont>
    <acceptfont>
      <glob>/usr/share/fonts</glob>
      <glob>/usr/share/fonts/truetype</glob>
      <glob>/usr/share/fonts/truetype/liberation2</glob>
      <glob>/usr/share/fonts/truetype/liberation2/*</glob>
      <glob>/usr/share/fonts/truetype/dejavu</glob>
      <glob>/usr/share/fonts/truetype/dejavu/*</glob>
    </acceptfont>
    <rejectfont><glob>*</glob></rejectfont>
  </selectfont>
</fontconfig>
)")
                               .arg(inForce.toHtmlEscaped());
    const QString path = dir->filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0 || !file.flush())
        qFatal("cannot write the tests' font configuration");
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    return dir;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    const auto fonts = pinFonts(); // read when the first font is looked up
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
