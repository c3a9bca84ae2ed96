// The query box's click, the online lookup link and the credits.
#include "WindowFixture.h"

#include "ui/LookupAddress.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QtTest>

using namespace zu;

// Collects the addresses the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers itself for five schemes, so QDesktopServices::openUrl calls the open slot instead
    // of launching anything. The slot is named by string, so open must remain a slot.
    UrlCatcher()
    {
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        // Unregistering in the destructor ties the handlers to the lifetime of each test's own
        // catcher.
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Every URL received, in call order and with repeats kept; creditsOpenAboutPage expects three
    // identical entries.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class LinksTest : public QObject {
    Q_OBJECT

private slots:
    // The text is percent-escaped after "/s?wd=". A base ending in a slash is not doubled, plain
    // letters stay literal, reserved characters are escaped, and a character outside GBK is sent
    // as its UTF-8 bytes.
    void lookupAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("中") << "https://hanyu.baidu.com" << "中" << QByteArray("https://hanyu.baidu.com/s?wd=%D6%D0");
        QTest::newRow("镕") << "https://hanyu.baidu.com" << "镕" << QByteArray("https://hanyu.baidu.com/s?wd=%E9F");
        QTest::newRow("base with slash") << "https://hanyu.baidu.com/" << "国"
                                         << QByteArray("https://hanyu.baidu.com/s?wd=%B9%FA");
        QTest::newRow("letters stay") << "https://hanyu.baidu.com" << "a" << QByteArray("https://hanyu.baidu.com/s?wd=a");
        QTest::newRow("reserved characters escaped") << "http://x" << "&#" << QByteArray("http://x/s?wd=%26%23");
        QTest::newRow("outside GBK goes as UTF-8") << "http://x" << QString::fromUtf8("\xF0\xA0\x80\x80")
                                                   << QByteArray("http://x/s?wd=%F0%A0%80%80");
    }
    void lookupAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, text);
        QFETCH(QByteArray, address);
        QCOMPARE(LookupAddress(base, text), address);
        // The address survives as a URL unchanged.
        QCOMPARE(QUrl::fromEncoded(address).toEncoded(), address);
    }

    // Setting Text1 updates Label3's caption at once. A real mouse click must produce exactly one
    // open request.
    void lookupLinkOpensSearchPage()
    {
        UrlCatcher catcher;
        test::WindowFixture fixture;
        auto w = fixture.start();
        w->Text1->setText(QStringLiteral("中"));
        QCOMPARE(w->Label3->text(), QStringLiteral("搜索“中”字"));
        QTest::mouseClick(w->Label3, Qt::LeftButton);
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toEncoded(), QByteArray("https://hanyu.baidu.com/s?wd=%D6%D0"));
        // Read fully encoded, the wd value keeps its escapes rather than being decoded.
        QCOMPARE(QUrlQuery(catcher.opened[0]).queryItemValue("wd", QUrl::FullyEncoded), QStringLiteral("%D6%D0"));
    }

    // The stored "lookupBase" setting is written before start() so the window reads it.
    // Label3_Click is called directly instead of through a mouse event.
    void lookupLinkFollowsSetting()
    {
        UrlCatcher catcher;
        test::WindowFixture fixture;
        fixture.storeSetting("lookupBase", "https://dict.example");
        auto w = fixture.start();
        w->Text1->setText(QStringLiteral("国"));
        w->Label3_Click();
        QCOMPARE(catcher.opened.value(0).toEncoded(), QByteArray("https://dict.example/s?wd=%B9%FA"));
    }

    // Only http and https addresses are used; anything else gives way to the
    // default, and the window never hands it to the desktop.
    void lookupBaseOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("opened");
        const QByteArray fallback("https://hanyu.baidu.com/s?wd=%B9%FA");
        QTest::newRow("http") << "http://dict.example" << QByteArray("http://dict.example/s?wd=%B9%FA");
        QTest::newRow("https upper case") << "HTTPS://dict.example/" << QByteArray("https://dict.example/s?wd=%B9%FA");
        QTest::newRow("javascript") << "javascript:alert(1)//" << fallback;
        QTest::newRow("file") << "file:///etc/passwd#" << fallback;
        QTest::newRow("file without slashes") << "file:/tmp/x" << fallback;
        QTest::newRow("ftp") << "ftp://dict.example" << fallback;
        QTest::newRow("no scheme") << "dict.example" << fallback;
        QTest::newRow("no host") << "https://" << fallback;
        QTest::newRow("blank") << "   " << fallback;
    }
    void lookupBaseOnlyWebAddresses()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, opened);
        UrlCatcher catcher;
        test::WindowFixture fixture;
        fixture.storeSetting("lookupBase", stored);
        auto w = fixture.start();
        w->Text1->setText(QStringLiteral("国"));
        w->Label3_Click();
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toEncoded(), opened);
        // usable is true when the opened address is not the default base, meaning the stored base
        // was accepted.
        const bool usable = !opened.startsWith("https://hanyu");
        // || binds tighter than ?:, so an accepted or whitespace-only value expects an empty
        // rejectedLookupBase. Only a rejected, non-blank value is reported back as stored.
        QCOMPARE(w->settings.rejectedLookupBase(), usable || stored.trimmed().isEmpty() ? QString() : stored);
    }

    // The link keeps its caption, but an empty box opens nothing.
    void lookupWithEmptyBox()
    {
        UrlCatcher catcher;
        test::WindowFixture fixture;
        auto w = fixture.start();
        w->Text1->setText(QStringLiteral("中"));
        // Clearing the box leaves Label3 captioned with the last character, yet the click below
        // opens nothing.
        w->Text1->clear();
        QCOMPARE(w->Label3->text(), QStringLiteral("搜索“中”字"));
        QTest::mouseClick(w->Label3, Qt::LeftButton);
        QVERIFY(catcher.opened.isEmpty());
    }

    void clickSelectsQueryCharacter()
    {
        test::WindowFixture fixture;
        auto w = fixture.start();
        // The window must be shown and exposed for the real mouse click to reach Text1.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->Text1->setText(QStringLiteral("中"));
        // A click at (3,5) must select the whole character, so the key event's text replaces it
        // instead of inserting beside it.
        QTest::mouseClick(w->Text1, Qt::LeftButton, {}, QPoint(3, 5));
        QCOMPARE(w->Text1->selectedText(), QStringLiteral("中"));
        // Key_unknown with text delivers the character as plain input text.
        QTest::sendKeyEvent(QTest::Click, w->Text1, Qt::Key_unknown, QStringLiteral("国"), Qt::NoModifier);
        QCOMPARE(w->Text1->text(), QStringLiteral("国"));
    }

    // Both credit labels open the about page shipped beside the program.
    void creditsOpenAboutPage()
    {
        UrlCatcher catcher;
        test::WindowFixture fixture;
        // about.html is written into the fixture's app directory before start(). Each click, the
        // repeated one on Label5(1) included, opens that file's URL.
        fixture.writeText("app/about.html", "<html></html>");
        auto w = fixture.start();
        QTest::mouseClick(w->Label5[0], Qt::LeftButton);
        QTest::mouseClick(w->Label5[1], Qt::LeftButton);
        QTest::mouseClick(w->Label5[1], Qt::LeftButton);
        const QUrl page = QUrl::fromLocalFile(fixture.appDir() + "about.html");
        QCOMPARE(catcher.opened, (QList<QUrl>{page, page, page}));
    }

    void creditsWithoutAboutPage()
    {
        UrlCatcher catcher;
        test::WindowFixture fixture;
        auto w = fixture.start();
        // Without the file, clicking the credits opens nothing at all.
        w->Label5_Click(0);
        QVERIFY(catcher.opened.isEmpty());
    }
};

// Same entry point as the layout test; the moc include serves the Q_OBJECT classes in this .cpp.
QTEST_MAIN(LinksTest)
#include "test_links.moc"
