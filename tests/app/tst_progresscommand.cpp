// zuwubi --progress run as a terminal user would: a new learner's map without a
// progress file; with one, the passed lesson, the next one open and the
// weakest items; the file read and never written.
#include "RunZuwubi.h"
#include "practice/Course.h"
#include "practice/ProgressStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using namespace zu;
using namespace zu::practice;

namespace {

QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// The map's line of lesson n (1-based).
QString lessonLine(const QString &out, int n)
{
    for (const QString &line : out.split(u'\n'))
        if (line.startsWith(QStringLiteral("%1 ").arg(n, 3)))
            return line;
    return {};
}

} // namespace

class ProgressCommandTest : public QObject {
    Q_OBJECT

private slots:
    void newLearner()
    {
        QTemporaryDir data;
        const test::Run r = test::RunZuwubi({"--progress"}, QStringLiteral(ZU_BUILD_DIR "/zuwubi"), QString(), QString(),
                                               data.path());
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("新学员"));
        QVERIFY(lessonLine(r.out, 1).contains("可学"));
        QVERIFY(lessonLine(r.out, 2).contains("未解锁"));
        QVERIFY(r.out.contains("常用字 1–100"));
        QVERIFY(r.out.contains("还没有答题"));
        QVERIFY(!QFile::exists(data.filePath("zuwubi/progress.sqlite"))); // nothing made
    }

    void learnerWithAnswers()
    {
        QTemporaryDir data;
        const QString file = data.filePath("zuwubi/progress.sqlite");
        QVERIFY(QDir().mkpath(data.filePath("zuwubi")));
        {
            ProgressStore store(file);
            QVERIFY(!store.inMemory());
            Sitting sitting;
            sitting.drill = DrillOf(LessonKind::Keys);
            for (const QChar key : kZoneKeys)
                for (int i = 0; i < 2; ++i)
                    QVERIFY(store.recordAnswer(sitting.drill, QString(key), {}, sitting, TimedAnswer{700, true}));
            Sitting roots;
            roots.drill = DrillOf(LessonKind::Roots);
            QVERIFY(store.recordAnswer(roots.drill, "l0", {}, roots, TimedAnswer{2500, false}));
            for (const qint64 ms : {600, 900}) // 王 on G: passed
                QVERIFY(store.recordAnswer(roots.drill, "g0", {}, roots, TimedAnswer{ms, true}));
        }
        const QByteArray before = digest(file);
        const test::Run r = test::RunZuwubi({"--progress"}, QStringLiteral(ZU_BUILD_DIR "/zuwubi"), QString(), QString(),
                                               data.path());
        QCOMPARE(r.status, 0);
        QVERIFY2(lessonLine(r.out, 1).contains("已通过") && lessonLine(r.out, 1).contains("100%"), qPrintable(r.out));
        QVERIFY(lessonLine(r.out, 2).contains("可学"));
        QVERIFY(lessonLine(r.out, 2).contains(" 1/35"));
        QVERIFY(lessonLine(r.out, 3).contains("未解锁"));
        // The weakest first: the missed 田 on L, then the others answered.
        const QString weak = r.out.mid(r.out.indexOf("最弱的十项"));
        QVERIFY2(weak.split(u'\n').value(1).contains("字根 田（L）"), qPrintable(weak));
        QVERIFY(weak.split(u'\n').value(1).contains("正确 0.0%"));
        QCOMPARE(weak.split(u'\n', Qt::SkipEmptyParts).size(), 11);
        QCOMPARE(digest(file), before); // read only
    }
};

QTEST_MAIN(ProgressCommandTest)
#include "tst_progresscommand.moc"
