// Only one copy runs: a second one sees the first one's lock.
#include "ui/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondCopyIsRefused()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("zuwubi.lock");
        {
            SingleInstance first(lock);
            QVERIFY(first.acquire());
            QVERIFY(first.acquire()); // asking again does not lose it

            SingleInstance second(lock);
            QVERIFY(!second.acquire());
            QVERIFY(first.acquire()); // the first copy keeps running untouched
        }
        // Once the first copy has ended, the next one starts.
        SingleInstance third(lock);
        QVERIFY(third.acquire());
    }

    // A copy that crashed leaves its lock behind; it does not block the next start.
    void lockOfEndedCopyIsTakenOver()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("zuwubi.lock");
        QProcess gone;
        gone.start("true");
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile f(lock);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(pid) + "\n"
                + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        SingleInstance next(lock);
        QVERIFY(next.acquire());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "test_singleinstance.moc"
