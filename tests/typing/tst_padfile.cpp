// The typing pad's file: what is read back, what is kept aside unread (and
// never written through or over), and when the pad is written.
#include "data/Gbk.h"
#include "typing/PadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zu;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PadFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of file at the pad's path: read, or kept aside as it was.
    void readOrKeepAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");  // what the pad shows
        QTest::addColumn<bool>("keptAside");
        QTest::newRow("missing") << "missing" << "" << false;
        QTest::newRow("utf-8") << "utf8" << "我们学五笔\n第二行" << false;
        QTest::newRow("utf-8 with mark") << "utf8-mark" << "我们" << false;
        QTest::newRow("gbk") << "gbk" << "" << true;
        QTest::newRow("binary") << "binary" << "" << true;
        QTest::newRow("over 64 MB") << "huge" << "" << true;
        QTest::newRow("a pipe") << "fifo" << "" << true;
        QTest::newRow("a folder") << "folder" << "" << true;
    }
    void readOrKeepAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, keptAside);
        QTemporaryDir dir;
        const QString path = dir.filePath("typingpad.txt");
        QByteArray before;
        if (kind == "utf8" || kind == "utf8-mark" || kind == "gbk" || kind == "binary") {
            before = kind == "gbk"      ? gbk::encode(QStringLiteral("学习五笔"))
                     : kind == "binary" ? QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0D", 12)
                                        : (kind == "utf8-mark" ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        } else if (kind == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(kMaxPadFileBytes + 1)); // sparse: no real disk used
        } else if (kind == "fifo") {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path + "/inside"));
        }
        const PadFileRead read = ReadPadFile(path);
        QCOMPARE(read.text, text);
        QCOMPARE(!read.keptAside.isEmpty(), keptAside);
        QCOMPARE(!read.problem.isEmpty(), keptAside);
        if (!keptAside) {
            if (kind != "missing")
                QCOMPARE(readAll(path), before);
            return;
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(read.problem.contains(QDir::toNativeSeparators(read.keptAside)));
        const QFileInfo aside(read.keptAside);
        QVERIFY(aside.fileName().startsWith("typingpad.txt.unread-"));
        if (kind == "fifo")
            QVERIFY(!aside.isFile() && !aside.isDir() && aside.exists());
        else if (kind == "folder")
            QVERIFY(QFileInfo(read.keptAside + "/inside").isDir());
        else if (kind == "huge")
            QCOMPARE(aside.size(), kMaxPadFileBytes + 1);
        else
            QCOMPARE(readAll(read.keptAside), before);

        // Writing the pad now makes a plain file and leaves the other alone.
        QVERIFY(WritePadFile(path, QStringLiteral("新的")));
        QCOMPARE(readAll(path), QStringLiteral("新的").toUtf8());
        if (!before.isEmpty())
            QCOMPARE(readAll(read.keptAside), before);
    }

    // A pipe put there while the program runs is never opened for writing
    // (that would block until someone reads): it is moved aside first.
    void writeNeverGoesThroughAPipe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/typingpad.txt");
        QVERIFY(WritePadFile(path, QStringLiteral("一"))); // the folder is made
        QVERIFY(QFile::remove(path));
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QString error, aside;
        QVERIFY2(WritePadFile(path, QStringLiteral("二"), &error, &aside), qPrintable(error));
        QCOMPARE(readAll(path), QStringLiteral("二").toUtf8());
        QVERIFY(QFileInfo(aside).exists() && !QFileInfo(aside).isFile());
    }

    // Written after a pause, and never later than two seconds after the
    // first change not yet written, however fast the keys come.
    void saveDelay_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("delay");
        QTest::newRow("first change") << qint64(5000) << qint64(5000) << kPadPauseMs;
        QTest::newRow("typing for half a second") << qint64(5000) << qint64(5500) << kPadPauseMs;
        QTest::newRow("typing for 1.5 s") << qint64(5000) << qint64(6500) << kPadMaxWaitMs - 1500;
        QTest::newRow("typing for 3.5 s") << qint64(5000) << qint64(8500) << 0;
    }
    void saveDelay()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, now);
        QFETCH(int, delay);
        QCOMPARE(PadSaveDelay(first, now), delay);
        // Whatever the keys, the write is due by first + kPadMaxWaitMs.
        QVERIFY(now + PadSaveDelay(first, now) <= std::max(now, first + kPadMaxWaitMs));
    }
};

QTEST_GUILESS_MAIN(PadFileTest)
#include "tst_padfile.moc"
