#pragma once
// Runs the built program as a user would from a terminal: no display, no saved
// settings (a fresh home folder), and returns its exit status and output.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zu::test {

struct Run {
    int status;
    QString out;
    QString err;
};

// configHome: a folder of saved settings to use instead of none; stdoutFile:
// where standard output goes instead of back to the test (/dev/full);
// dataHome: a folder of application data (the progress file) instead of an
// empty one.
inline Run RunZuwubi(const QStringList &arguments, const QString &program = QStringLiteral(ZU_BUILD_DIR "/zuwubi"),
                     const QString &configHome = QString(), const QString &stdoutFile = QString(),
                     const QString &dataHome = QString())
{
    static QTemporaryDir home; // no saved settings: the default dictionary address
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", configHome.isEmpty() ? home.path() + "/.config" : configHome);
    env.insert("XDG_DATA_HOME", dataHome.isEmpty() ? home.path() + "/.local/share" : dataHome);
    env.remove("DISPLAY"); // a terminal without a display
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile, QIODevice::Append);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QString::fromUtf8(p.readAllStandardError())};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace zu::test
