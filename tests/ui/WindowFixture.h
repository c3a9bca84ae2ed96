#pragma once
// A window started on small text tables written to a temporary folder, with its
// own settings file and data folder, so that no test touches the user's files.
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace zu::test {

// Small tables in the formats of the compiled-in ones.
inline const char *const kStrokeTable = "一#一*\r\n不#一丿丨丶*\r\n";
inline const char *const kPinyinTable = "的#de*\r\n的#di*\r\n中#zhong*\r\n";
inline const char *const kReadingTable = "中zhōnɡ\r\n中zhònɡ\r\n国ɡuó\r\n";
inline const char *const kCharList = "中国\r\n";

class WindowFixture {
public:
    WindowFixture()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("strings"));
        root.mkpath(QStringLiteral("app"));
        writeText(QStringLiteral("strings/101.txt"), kStrokeTable);
        writeText(QStringLiteral("strings/105.txt"), kPinyinTable);
        writeText(QStringLiteral("strings/113.txt"), kReadingTable);
        writeText(QStringLiteral("strings/122.txt"), kCharList);
        writeText(QStringLiteral("strings/123.txt"), kCharList);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString settingsFile() const { return path(QStringLiteral("settings.ini")); }
    QString appDir() const { return path(QStringLiteral("app")) + '/'; }

    void writeText(const QString &name, const QByteArray &text) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }

    // Stores raw values in the settings file, as a user editing it would.
    void storeSetting(const QString &key, const QString &value) const
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("wbdict/") + key, value);
    }

    QString storedSetting(const QString &key) const
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        return s.value(QStringLiteral("wbdict/") + key).toString();
    }

    MainWindow::Environment environment() const
    {
        MainWindow::Environment env;
        env.strings = StringTables::fromDirectory(path(QStringLiteral("strings")));
        env.appDir = appDir();
        env.settingsFile = settingsFile();
        return env;
    }

    std::unique_ptr<MainWindow> start() const { return std::make_unique<MainWindow>(environment()); }

private:
    QTemporaryDir m_dir;
};

} // namespace zu::test
