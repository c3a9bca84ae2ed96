// Start-up: the saved finder mode and edition are restored, the tables are
// built from the string resources and the data files are read.
#include "WindowFixture.h"

#include "ui/SavedSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zu;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // Stored values (absent when null) and what they select.
    void savedChoices_data()
    {
        QTest::addColumn<QString>("bihuayes");
        QTest::addColumn<QString>("teachyes");
        QTest::addColumn<bool>("pinyinMode");
        QTest::addColumn<bool>("typingEdition");
        QTest::newRow("first run") << QString() << QString() << false << false;
        QTest::newRow("0 and 0") << "0" << "0" << false << false;
        QTest::newRow("1 and 1") << "1" << "1" << true << true;
        QTest::newRow("pinyin, teaching") << "1" << "0" << true << false;
        QTest::newRow("strokes, typing") << "0" << "1" << false << true;
        QTest::newRow("2 is like 1") << "2" << "2" << true << true;
        QTest::newRow("negative and decimal numbers") << "-1" << "0.5" << true << true;
        QTest::newRow("zero written otherwise") << "0.0" << " 0 " << false << false;
        QTest::newRow("abc reads as 0") << "abc" << "abc" << false << false;
        QTest::newRow("empty reads as 0") << "" << "" << false << false;
        QTest::newRow("number with junk reads as 0") << "1x" << "nan" << false << false;
    }
    void savedChoices()
    {
        QFETCH(QString, bihuayes);
        QFETCH(QString, teachyes);
        QFETCH(bool, pinyinMode);
        QFETCH(bool, typingEdition);
        test::WindowFixture fixture;
        if (!bihuayes.isNull())
            fixture.storeSetting("bihuayes", bihuayes);
        if (!teachyes.isNull())
            fixture.storeSetting("Teachyes", teachyes);

        auto w = fixture.start();

        // Finder mode: table, tab picture, letter keypad.
        QCOMPARE(w->finder.finderTable, QString::fromUtf8(pinyinMode ? test::kPinyinTable : test::kStrokeTable));
        QCOMPARE(w->Image1->picture().toImage(), w->Image3[pinyinMode ? 1 : 0].toImage());
        QCOMPARE(w->Picture2->isVisibleTo(w.get()), pinyinMode);
        QVERIFY(w->Picture1->isVisibleTo(w.get()));

        // Edition: option, pad and cut button, component strip.
        QCOMPARE(w->Option1[1]->isChecked(), typingEdition);
        QCOMPARE(w->Option1[0]->isChecked(), !typingEdition);
        QCOMPARE(w->Text2->isVisibleTo(w.get()), typingEdition);
        QCOMPARE(w->Command8->isVisibleTo(w.get()), typingEdition);
        QCOMPARE(w->Picture4->isVisibleTo(w.get()), !typingEdition);

        // Selecting the edition at start-up runs the switch, which writes it;
        // the finder mode is written only by the tabs.
        QCOMPARE(fixture.storedSetting("Teachyes"), typingEdition ? "1" : "0");
        QCOMPARE(fixture.storedSetting("bihuayes"), bihuayes);
    }

    void tablesAndBoxesAfterStartUp()
    {
        test::WindowFixture fixture;
        auto w = fixture.start();
        QCOMPARE(w->programData.readingTable, QString::fromUtf8(test::kReadingTable));
        QCOMPARE(w->programData.lists.CodeOrderIndex(QStringLiteral("国")), 1);
        QCOMPARE(w->programData.appDir, fixture.appDir());
        QVERIFY(w->Text1->text().isEmpty());
        QVERIFY(w->Text2->toPlainText().isEmpty());
        QVERIFY(w->Label1->text().isEmpty());
        QCOMPARE(w->charIndex, 0);
        QVERIFY(w->finder.finderInput.isEmpty());
        // The candidate template and the panels get the page colour.
        QCOMPARE(w->Label4[0]->palette().color(QPalette::Window), QColor(248, 253, 254));
        QCOMPARE(w->Shape1->fillColour(), QColor(248, 253, 254));
    }

    // No data file at all: start-up goes on, every table is cleared, and no
    // file is created in the data folder.
    void missingDataFiles()
    {
        test::WindowFixture fixture;
        auto w = fixture.start();
        const DataTables &files = w->programData.files;
        QCOMPARE(files.charRecords.size(), size_t(6764));
        QVERIFY(std::all_of(files.charRecords.begin(), files.charRecords.end(), [](const CharRecord &r) {
            return r.code1.isEmpty() && r.code3.isEmpty()
                   && std::all_of(r.seeds.begin(), r.seeds.end(), [](qint16 v) { return v == 0; });
        }));
        QVERIFY(std::all_of(files.glyphOffsets.begin(), files.glyphOffsets.end(), [](qint32 v) { return v == 0; }));
        QCOMPARE(files.rootBytes, QByteArray(181543, '\0'));
        QVERIFY(w->programData.rootTable.isEmpty());
        QVERIFY(QDir(fixture.appDir()).entryList(QDir::Files).isEmpty());
    }

    // Missing and damaged files are named once, on the strip, without a
    // dialog; the first analysis replaces the notice.
    void dataProblemsNamedOnTheStrip()
    {
        test::WindowFixture fixture;
        fixture.writeText(QStringLiteral("app/wbdata.dll"), QByteArray("\x04\x00ab", 4));
        auto w = fixture.start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList lines = w->dataNotice.split(u'\n');
        QVERIFY2(lines.size() >= 2, qPrintable(w->dataNotice));
        QCOMPARE(lines[0], QStringLiteral("缺少数据文件：wbtxts.dll、ppdata.dll、zgdata.dll、pppict.dll"));
        QCOMPARE(lines[1], QStringLiteral("数据文件已损坏：wbdata.dll"));
        QVERIFY(!QApplication::activeModalWidget());
        const QImage strip = w->Picture4->image();
        int red = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                red += qRed(strip.pixel(x, y)) > 128 && qGreen(strip.pixel(x, y)) < 128;
        QVERIFY2(red > 100, "the notice is drawn on the strip");
        // The finder, working from the compiled-in tables, is unaffected.
        QCOMPARE(w->finder.finderTable, QString::fromUtf8(test::kStrokeTable));
        w->Text1->setText(QStringLiteral("中"));
        QImage white(strip.size(), strip.format());
        white.fill(Qt::white);
        QCOMPARE(w->Picture4->image(), white);
    }

    // A data folder that is not there, or data files that are folders: start-up
    // goes on with cleared tables and creates nothing.
    void unreadableDataFolder_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("no data folder") << true;
        QTest::newRow("files are folders") << false;
    }
    void unreadableDataFolder()
    {
        QFETCH(bool, folderMissing);
        test::WindowFixture fixture;
        auto env = fixture.environment();
        if (folderMissing) {
            env.appDir = fixture.path("nowhere/");
        } else {
            for (const char *name : {"wbdata.dll", "ppdata.dll", "zgdata.dll", "wbtxts.dll"})
                QVERIFY(QDir(fixture.appDir()).mkdir(name));
        }
        MainWindow w(env);
        QVERIFY(w.programData.files.charRecords[0].code1.isEmpty());
        QCOMPARE(w.programData.files.rootBytes, QByteArray(181543, '\0'));
        QVERIFY(!QFileInfo::exists(fixture.path("nowhere")));
        QCOMPARE(w.finder.finderTable, QString::fromUtf8(test::kStrokeTable));
    }

    void settingsReadAsNumbers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("second");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("1e3") << "1e3" << true;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("empty") << "" << false;
    }
    void settingsReadAsNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(bool, second);
        QCOMPARE(SavedSettings::isSecondMeaning(stored), second);
    }

    // The settings file itself is garbage: everything reads as absent.
    void garbageSettingsFile()
    {
        test::WindowFixture fixture;
        fixture.writeText("settings.ini", QByteArray("\xff\xfe[wbdict\n=\x01\x02\nbihuayes\n[[\n", 22));
        auto w = fixture.start();
        QVERIFY(w->Picture2->isHidden());
        QVERIFY(w->Option1[0]->isChecked());
    }

    void lookupBaseSetting()
    {
        test::WindowFixture fixture;
        QCOMPARE(SavedSettings(fixture.settingsFile()).lookupBase(), QStringLiteral("https://hanyu.baidu.com"));
        fixture.storeSetting("lookupBase", "https://example.org");
        QCOMPARE(SavedSettings(fixture.settingsFile()).lookupBase(), QStringLiteral("https://example.org"));
    }
};

QTEST_MAIN(StartUpTest)
#include "test_startup.moc"
