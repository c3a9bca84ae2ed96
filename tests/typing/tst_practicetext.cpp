// Loading practice texts (UTF-8, GBK, neither, characters outside the known
// set), the generated text, and the next-word hint.
#include "SmallTable.h"
#include "data/Gbk.h"
#include "typing/PracticeText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zu;

namespace {
const KnownCharacters &known()
{
    // A function-local static, built once and shared by every row. It holds only the few
    // characters the samples need.
    static const KnownCharacters k(QStringLiteral("中国人民我们天学习"));
    return k;
}
} // namespace

class PracticeTextTest : public QObject {
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("error");
        const QString sample = QStringLiteral("中国人民，我们。\n天 A乾");
        // 乾 is not known and counts as the one skipped character. The newline and space are
        // dropped without counting, while ，。 and A are kept.
        QTest::newRow("utf-8") << sample.toUtf8() << "中国人民，我们。天A" << 1 << "UTF-8" << false;
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + sample.toUtf8() << "中国人民，我们。天A" << 1
                                         << "UTF-8" << false;
        QTest::newRow("gbk") << gbk::encode(sample) << "中国人民，我们。天A" << 1 << "GBK" << false;
        // 𨈈 takes two QChars but counts as one skipped character.
        QTest::newRow("outside the bmp counts once") << QStringLiteral("中𨈈国").toUtf8() << "中国" << 1 << "UTF-8"
                                                     << false;
        // Spaces are dropped without counting, and # is the one skipped character.
        QTest::newRow("ascii letters and digits") << QByteArray("hello world 42 #") << "helloworld42" << 1 << "UTF-8"
                                                 << false;
        QTest::newRow("neither") << QByteArray("\xD6\xD0\xFF\xFE\x80\x81") << "" << 0 << "" << true;
        QTest::newRow("gbk cut short") << gbk::encode(QStringLiteral("中国")).chopped(1) << "" << 0 << "" << true;
        // A zero byte makes an error even though the other bytes are valid UTF-8.
        QTest::newRow("zero byte") << QByteArray("\xE4\xB8\xAD\0\x41", 5) << "" << 0 << "" << true;
        // Empty input is no error and reports UTF-8.
        QTest::newRow("empty") << QByteArray() << "" << 0 << "UTF-8" << false;
        // Writes a byte-order mark, then each QChar as two bytes in the chosen order. This works
        // because every character of the sample is in the BMP.
        const auto utf16 = [&](QSysInfo::Endian order) {
            QByteArray out(order == QSysInfo::LittleEndian ? "\xFF\xFE" : "\xFE\xFF");
            for (QChar c : sample) {
                const char16_t u = c.unicode();
                const char hi = char(u >> 8), lo = char(u & 0xFF);
                out.append(order == QSysInfo::LittleEndian ? lo : hi).append(order == QSysInfo::LittleEndian ? hi : lo);
            }
            return out;
        };
        QTest::newRow("utf-16 le with mark") << utf16(QSysInfo::LittleEndian) << "中国人民，我们。天A" << 1 << "UTF-16LE"
                                             << false;
        QTest::newRow("utf-16 be with mark") << utf16(QSysInfo::BigEndian) << "中国人民，我们。天A" << 1 << "UTF-16BE"
                                             << false;
        // Removing one byte leaves an odd length, so the last character is cut and the input is an
        // error.
        QTest::newRow("utf-16 cut in a character") << utf16(QSysInfo::LittleEndian).chopped(1) << "" << 0
                                                   << "" << true;
        // D1A7 CFB0 is valid UTF-8 too (ѧϰ), but only GBK gives known characters.
        QTest::newRow("gbk that is valid utf-8") << gbk::encode(QStringLiteral("学习")) << "学习" << 0 << "GBK"
                                                 << false;
        // With no known characters either way, the text stays UTF-8: all six Cyrillic letters are
        // skipped.
        QTest::newRow("utf-8 without known characters stays utf-8") << QStringLiteral("Привет").toUtf8() << ""
                                                                     << 6 << "UTF-8" << false;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, skipped);
        QFETCH(QString, encoding);
        QFETCH(bool, error);
        const PracticeText t = DecodePracticeText(bytes, known());
        QCOMPARE(t.text, text);
        QCOMPARE(t.skipped, skipped);
        QCOMPARE(t.encoding, encoding);
        QCOMPARE(!t.error.isEmpty(), error);
    }

    void fileErrors()
    {
        // A missing path gives an error rather than an empty text.
        QVERIFY(!LoadPracticeFile(QStringLiteral("/nonexistent/file.txt"), known()).error.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gbk.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(gbk::encode(QStringLiteral("我们中国人")));
        f.close();
        const PracticeText t = LoadPracticeFile(path, known());
        QCOMPARE(t.text, QStringLiteral("我们中国人"));
        QCOMPARE(t.encoding, QStringLiteral("GBK"));

        // A pipe would block the window: refused with a message, nothing loaded.
        const QByteArray pipe = dir.filePath(QStringLiteral("pipe.txt")).toLocal8Bit();
        // The pipe is refused with an error and no text.
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        const PracticeText p = LoadPracticeFile(QString::fromLocal8Bit(pipe), known());
        QVERIFY(!p.error.isEmpty());
        QVERIFY(p.text.isEmpty());
    }

    void keepsEveryCharacterTheTableCodes()
    {
        // A pasted paragraph with characters beyond GB 2312 (啰 堃 喆 of the 2013
        // list, the traditional 國 瞭, 犇): every one is kept, and each can be
        // typed: its own code offers it among the candidates; the marks are
        // typed with their keys.
        const PhraseTable table = PhraseTable::load(QStringLiteral(ZU_BUILD_DIR "/"));
        QVERIFY(!table.isEmpty());
        const QString paragraph = QStringLiteral("他说话啰嗦，堃和喆在國外瞭望犇牛。");
        // Here the known set is the whole table, so the characters beyond GB 2312 are kept.
        const KnownCharacters known(table);
        const PracticeText t = FilterPracticeText(paragraph, known);
        QCOMPARE(t.text, QStringLiteral("他说话啰嗦，堃和喆在國外瞭望犇牛。"));
        QCOMPARE(t.skipped, 0);
        for (QChar c : t.text) {
            if (ClassifyTextChar(c, known) == TextCharClass::Punctuation)
                continue;
            const QString code = table.fullCode(QString(c));
            QVERIFY2(!code.isEmpty(), qPrintable(QString(c)));
            // Checks that the character's own full code lists it among that code's candidates.
            const PhraseTable::Range r = table.lookupCode(code);
            bool offered = false;
            for (int i = r.begin; i < r.end; ++i)
                offered = offered || table.text(i) == QString(c);
            QVERIFY2(offered, qPrintable(QString(c) + u' ' + code));
        }
        // The characters of the 6,764 alone keep none of them (the marks are
        // typed either way).
        const PracticeText common = FilterPracticeText(paragraph, KnownCharacters(table.commonCharacters()));
        // 啰, 堃, 喆, 國, 瞭 and 犇 are outside the common set, so six are skipped.
        QCOMPARE(common.skipped, 6);
    }

    void generatedText()
    {
        const PhraseTable table = SmallPhraseTable();
        // The same seed gives the same text of at least 60 characters, and seed 8 gives a
        // different one.
        const QString a = GeneratePracticeText(table, 60, 7);
        QVERIFY(a.size() >= 60);
        QCOMPARE(GeneratePracticeText(table, 60, 7), a);
        QVERIFY(GeneratePracticeText(table, 60, 8) != a);
        const KnownCharacters all(table.commonCharacters());
        for (QChar c : a)
            QVERIFY(all.contains(c));
        // At least one of the table's phrases has to appear, not only single characters.
        QVERIFY(a.contains(QStringLiteral("中国")) || a.contains(QStringLiteral("我们"))
                || a.contains(QStringLiteral("人民")));
    }

    void hint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("place");
        QTest::newRow("phrase") << "中国人" << 0 << "中国" << "khlg" << 1;
        QTest::newRow("second phrase") << "中国人民" << 2 << "人民" << "wwna" << 1;
        // 中 has codes k and khk, and the hint gives the shorter one, k.
        QTest::newRow("character, shortest code") << "国中" << 1 << "中" << "k" << 1;
        // gd is given over gdi, the shorter code, even though gdi's fourth field is larger.
        QTest::newRow("simple code") << "天下" << 0 << "天" << "gd" << 1;
        // With no code the place is 0, while the word is still the character.
        QTest::newRow("no code") << "乾" << 0 << "乾" << "" << 0;
        // An index at or past the end gives an empty word, an empty code and place 0.
        QTest::newRow("past the end") << "中" << 1 << "" << "" << 0;
    }
    void hint()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, word);
        QFETCH(QString, code);
        QFETCH(int, place);
        const WordHint h = HintAt(SmallPhraseTable(), text, at);
        QCOMPARE(h.word, word);
        QCOMPARE(h.code, code);
        QCOMPARE(h.place, place);
    }

    // A text of several megabytes is read and filtered in well under a second;
    // the figure is printed for the README, the check only that all of it came.
    void largeText()
    {
        QByteArray big;
        const QByteArray line = QStringLiteral("中国人民，我们天天。\n").toUtf8();
        while (big.size() < 8 * 1024 * 1024)
            big += line;
        QElapsedTimer clock;
        clock.start();
        const PracticeText t = DecodePracticeText(big, known());
        qInfo() << "8 MB decoded and filtered in" << clock.elapsed() << "ms";
        // Each line keeps ten characters, 中国人民，我们天天。, and loses its newline. The expected size is
        // therefore the number of whole lines times ten.
        QCOMPARE(t.text.size(), qsizetype(big.size() / line.size()) * 10); // the punctuation is kept
    }
};

QTEST_GUILESS_MAIN(PracticeTextTest)
#include "tst_practicetext.moc"
