#pragma once

#include "core/LoadWindow.h"
#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"

#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace stavell::testing {

// A control and its design geometry in twips.
struct DesignPlace {
    QWidget* widget;
    int left, top, width, height;
};

// Every control sits where its design puts it, at 15 twips to the pixel.
inline void expectPlaced(std::initializer_list<DesignPlace> places)
{
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    for (const DesignPlace& p : places)
        EXPECT_EQ(p.widget->geometry(), QRect(px(p.left), px(p.top), px(p.width), px(p.height)))
            << p.widget->objectName().toStdString();
}

// A working folder of its own with a simulator folder "sim" beside the settings file;
// windows, catalogue, state and messages are reset around every test.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        forms::setMessageHandler([this](const QString&, const QString& text) { messages.append(text); });
    }

    void TearDown() override
    {
        destroyWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString simFolder() const { return path(QStringLiteral("sim")); }

    static void writeFile(const QString& file, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QByteArray readFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void makeSimulator() const { writeFile(simFolder() + QStringLiteral("/fs2000.exe"), QByteArray()); }

    void makeAircraft(const QString& folder) const
    {
        writeFile(simFolder() + QStringLiteral("/aircraft/") + folder + QStringLiteral("/aircraft.cfg"),
                  "[fltsim.0]\r\ntitle=Test\r\n");
    }

    // stavell.ini with the simulator folder and "name,folder" lines.
    void writeIni(const QString& sim, const QStringList& entries) const
    {
        QByteArray data = sim.toUtf8() + "\r\n" + QByteArray::number(entries.size()) + "\r\n";
        for (const QString& e : entries)
            data += e.toUtf8() + "\r\n";
        writeFile(path(QStringLiteral("stavell.ini")), data);
    }

    // A verified simulator folder holding the given aircraft folders, and a settings
    // file naming it with the given entries.
    void simulatorWith(const QStringList& aircraftFolders, const QStringList& entries) const
    {
        makeSimulator();
        for (const QString& folder : aircraftFolders)
            makeAircraft(folder);
        writeIni(simFolder(), entries);
    }

    QByteArray ini() const { return readFile(path(QStringLiteral("stavell.ini"))); }

    QStringList messages;

private:
    const testsupport::SharedState shared_;
    const testsupport::WorkingFolder dir_;
};

// A load window that records what the core asks of it. Its set-up and re-load leave
// the state a real window and the load file would.
class RecordingWindow : public LoadWindow {
public:
    explicit RecordingWindow(QStringList* calls)
        : calls_(calls)
    {
    }

    void Form_Load() override
    {
        calls_->append(QStringLiteral("Form_Load"));
        LoadState& s = state();
        s.limits.maxTakeoffWeight = 16000;
        s.limits.basicOperatingWeight = 9000;
        s.limits.maxZeroFuelWeight = 15000;
        s.limits.fuelCapacity = 4000;
        s.status.paxWeight = 0;
    }

    void mnuload_Click() override
    {
        calls_->append(QStringLiteral("mnuload_Click"));
        state().status.paxWeight = 1500.5f;
        state().status.allowableFuel = 4000; // what the load's own evaluation leaves
    }

    void nopass() override { calls_->append(QStringLiteral("nopass")); }

private:
    QStringList* calls_;
};

} // namespace stavell::testing
