#include <QCoreApplication>

#include <gtest/gtest.h>

// For libraries without windows: no widgets application, so a widget would fail.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
