/*
 * Joins a test's pictures into one image and checks it against a stored PNG. Both sides are
 * converted to 32-bit RGB first, so they can be compared row by row as raw pixels. A mismatch is
 * reported as a pixel count with the first differing position, and the actual picture can be saved
 * for inspection.
 */
#pragma once

// Pictures compared pixel for pixel with PNG files kept beside the tests. With
// STAVELL_UPDATE_GOLDENS set, the pictures are written as the new goldens instead.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testsupport {

// The pictures one under the other, left-aligned, a magenta row between them and
// magenta where a picture is narrower than the widest.
inline QImage stackPictures(const std::vector<QImage>& pictures)
{
    // Starting at 1, with the height also raised to at least 1, keeps the image valid for the
    // painter when the list is empty.
    int width = 1;
    int height = 0;
    for (const QImage& p : pictures) {
        width = std::max(width, p.width());
        // The extra row also follows the last picture. Sizes 100x50 and 80x20 give 100x72: the
        // second starts at y 51, and rows 50 and 71 are magenta.
        height += p.height() + 1;
    }
    QImage out(width, std::max(1, height), QImage::Format_RGB32);
    out.fill(QColor(255, 0, 255));
    QPainter painter(&out);
    int y = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(0, y, p.convertToFormat(QImage::Format_RGB32));
        y += p.height() + 1;
    }
    return out;
}

// A failed ASSERT leaves only this function; the calling test carries on.
inline void expectGolden(const QImage& picture, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    // Any non-empty value counts, even "0", and the run then compares nothing.
    if (!qEnvironmentVariableIsEmpty("STAVELL_UPDATE_GOLDENS")) {
        ASSERT_TRUE(actual.save(path)) << path.toStdString();
        return;
    }
    QImage golden;
    ASSERT_TRUE(golden.load(path)) << "no golden " << path.toStdString();
    golden = golden.convertToFormat(QImage::Format_RGB32);
    // The loops below take their bounds from the golden alone, so equal sizes keep the reads
    // inside the actual picture.
    ASSERT_EQ(actual.size(), golden.size()) << name.toStdString();
    int differing = 0;
    QString first;
    for (int y = 0; y < golden.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        for (int x = 0; x < golden.width(); ++x) {
            // Forcing the top byte on both sides leaves only colour to compare: 0x00FF0000 equals
            // 0xFFFF0000.
            if ((a[x] | 0xFF000000u) == (g[x] | 0xFF000000u))
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(a[x] & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                            .arg(g[x] & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        }
    }
    if (differing > 0) {
        if (const QByteArray out = qgetenv("STAVELL_RENDER_DIR"); !out.isEmpty())
            actual.save(QDir(QString::fromLocal8Bit(out)).filePath(name + QStringLiteral(".png")));
    }
    EXPECT_EQ(differing, 0) << name.toStdString() << ": first at " << first.toStdString();
}

} // namespace testsupport
