/*
 * Runs the type-along drill: a target text from the catalogue, the clipboard, a file, a drop or
 * the generator is typed through a candidate engine into a TypeAlong sitting that tracks position,
 * mistakes and timing. handleKey sends each key to the engine or straight into the text; committed
 * text goes to the sitting, store() writes its figures to the progress store, and changed() arms a
 * one-second timer whose keep() saves the place to the kept file. New texts and tests go through
 * startSitting, which first stores and reviews the old sitting; restore() resumes a kept one
 * instead. The phrase table, engine and catalogue load on first need, and a one-second tick drives
 * the countdown while typing.
 */
#include "ui/practice/TypeAlongPage.h"

#include "data/BundledTexts.h"
#include "data/ProgramData.h"
#include "practice/Scheduler.h"
#include "typing/CandidateCharset.h"
#include "typing/Punctuation.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/SavedSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace zu {
namespace {

const QColor kRight(0x1B, 0x7F, 0x3A);
const QColor kWrong(0xD0, 0x21, 0x21);
const QColor kQuiet(0x80, 0x80, 0x80);
const QString kPasted = QStringLiteral("pasted");
const QString kFile = QStringLiteral("file");
const QString kGenerated = QStringLiteral("generated");

// Only the text is HTML-escaped; the colour and extra go into the style attribute as given.
QString coloured(const QString &text, const QColor &colour, const QString &extra = {})
{
    return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
        .arg(colour.name(), extra, text.toHtmlEscaped());
}

QPushButton *smallButton(const QString &caption, const QString &tip, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus); // the keys stay with the page
    return b;
}

bool isAsciiLetterOrDigit(QChar c)
{
    // Only characters below 0x80 count, so full-width digits and CJK characters are not treated as
    // direct letters or digits.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

TypeAlongPage::TypeAlongPage(const QString &keptFile, QWidget *parent) : DrillPage(parent), m_keptFile(keptFile)
{
    m_steady.start();
    // Every time given to the sitting comes from this steady clock, in milliseconds since the page
    // was built.
    clock = [this] { return m_steady.elapsed(); };
    setAcceptDrops(true);
    build();
    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    // Each second while typing: ends a timed test whose time is up and refreshes speed and
    // countdown.
    connect(m_tick, &QTimer::timeout, this, [this] {
        checkTime();
        showFigures();
    });
    // Debounces saving the place: changed() starts this only when idle, so a burst of keys gives
    // one keep() a second after its first change.
    m_keepSoon = new QTimer(this);
    m_keepSoon->setSingleShot(true);
    m_keepSoon->setInterval(1000);
    connect(m_keepSoon, &QTimer::timeout, this, &TypeAlongPage::keep);
}

TypeAlongPage::~TypeAlongPage()
{
    // Only the kept file: the progress store may already be gone with the window.
    if (m_keepSoon->isActive())
        keep();
}

const PhraseTable &TypeAlongPage::phrases()
{
    // Several methods call phrases() only to make sure m_engine exists before they use it.
    if (!m_phrases) {
        const QString appDir = context().data ? context().data->appDir : QString();
        m_phrases = std::make_unique<PhraseTable>(PhraseTable::load(appDir));
        m_engine = std::make_unique<CandidateEngine>(m_phrases.get());
        // Needs m_engine, so it runs after the engine is built.
        applyCharset();
        if (m_phrases->isEmpty())
            say(QStringLiteral("词库文件 %1 缺失或损坏：没有候选。").arg(PhraseTable::fileName));
    }
    return *m_phrases;
}

// The candidates offered: the character set chosen (GBK unless set), so
// that no candidate shows as an empty box in the usual fonts.
void TypeAlongPage::applyCharset()
{
    const CandidateCharset set =
        CharsetFromNumber(context().savedNumber ? context().savedNumber(SavedSettings::kCharset) : 0);
    {
        // Blocked so setting the box from the saved value does not fire its change signals.
        const QSignalBlocker block(charsetBox);
        charsetBox->setCurrentIndex(charsetBox->findData(int(set)));
    }
    if (!m_engine)
        return;
    if (set == CandidateCharset::All) {
        // An empty filter lets every candidate through.
        m_engine->setFilter({});
        return;
    }
    // The lambda holds the shared filter, so it lives as long as the engine keeps the function.
    auto filter = std::make_shared<CharsetFilter>(set, m_phrases->commonCharacters());
    m_engine->setFilter([filter](const QString &text) { return filter->accepts(text); });
}

const TextCatalogue &TypeAlongPage::catalogue()
{
    if (!m_catalogue) {
        const QString appDir = context().data ? context().data->appDir : QString();
        BundledTexts bundled = BundledTexts::load(appDir);
        if (bundled.problem)
            say(QStringLiteral("课文文件 %1 缺失或损坏：只有常用字和随机生成的文字。").arg(BundledTexts::fileName));
        // The common characters decide which characters of a text count as known.
        const QString common = phrases().commonCharacters();
        m_catalogue = std::make_unique<TextCatalogue>(std::move(bundled.texts), common, KnownCharacters(common));
    }
    return *m_catalogue;
}

void TypeAlongPage::build()
{
    lineLabel = new QLabel(this);
    lineLabel->setTextFormat(Qt::RichText);
    QFont big = lineLabel->font();
    big.setPixelSize(22);
    lineLabel->setFont(big);
    positionLabel = new QLabel(this);
    positionLabel->setStyleSheet(QStringLiteral("color:#808080"));

    codeLabel = new QLabel(this);
    codeLabel->setMinimumWidth(48);
    codeLabel->setStyleSheet(QStringLiteral("color:#1f4e9e; font-weight:bold"));
    candidatesLabel = new QLabel(this);
    candidatesLabel->setToolTip(QStringLiteral(
        "候选：空格上屏第一个，1–9 选择，- / = 翻页；四码唯一时自动上屏；"
        "Backspace 改码，Esc 清除。Z 在这里不是万能键：含 z 的编码没有候选。\n"
        "标点如全角中文输入法：, 。 \\ 、 ; ： ? ！ \" “” ' ‘’ ( （ ) ） < 《 > 》 _ —— ^ ……；"
        "文中的英文字母和数字直接打。"));
    hintLabel = new QLabel(this);
    hintLabel->setStyleSheet(QStringLiteral("color:#806000"));

    figuresLabel = new QLabel(this);
    figuresLabel->setTextFormat(Qt::RichText);
    figuresLabel->setToolTip(QStringLiteral(
        "速度：每分钟上屏的字数（从第一键算起）；正确率：第一次就打对的字的比例（改正过的错也算错）；"
        "回改：退格删掉的已上屏字数；码长：每字按键数（字母、空格、数字、标点、退格）；退格：按 Backspace 的次数"));

    kindBox = new QComboBox(this);
    kindBox->setToolTip(QStringLiteral("课文的种类"));
    textBox = new QComboBox(this);
    textBox->setToolTip(QStringLiteral("选一篇课文（由短到长）"));
    textBox->setMinimumContentsLength(14);
    textBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    testBox = new QComboBox(this);
    testBox->addItem(QStringLiteral("自由练习"), 0);
    for (int minutes : kTestMinutes)
        testBox->addItem(QStringLiteral("限时 %1 分钟").arg(minutes), minutes);
    testBox->setToolTip(QStringLiteral("限时测验：从头打当前文字，时间到自动结束，成绩另记"));
    charsetBox = new QComboBox(this);
    charsetBox->addItem(QStringLiteral("GBK"), int(CandidateCharset::Gbk));
    charsetBox->addItem(QStringLiteral("GB 2312"), int(CandidateCharset::Gb2312));
    charsetBox->addItem(QStringLiteral("全部字"), int(CandidateCharset::All));
    charsetBox->setToolTip(QStringLiteral("候选字集：GBK（常用字体都能显示）、GB 2312（6,764 字）或词库里的全部字"));
    connect(charsetBox, &QComboBox::activated, this, [this] {
        // applyCharset reads the choice back from the saved settings, so it takes effect through
        // saveNumber.
        if (context().saveNumber)
            context().saveNumber(SavedSettings::kCharset, charsetBox->currentData().toInt());
        applyCharset();
        // Redraws the candidates under the new filter.
        refresh();
    });
    skipPunctuationBox = new QCheckBox(QStringLiteral("跳过标点"), this);
    skipPunctuationBox->setToolTip(QStringLiteral("标点只显示，不用打（下一段文字起）"));
    goalBox = new QSpinBox(this);
    goalBox->setRange(0, 300);
    goalBox->setSingleStep(10);
    goalBox->setPrefix(QStringLiteral("目标 "));
    goalBox->setSuffix(QStringLiteral(" 字/分"));
    goalBox->setSpecialValueText(QStringLiteral("不设目标"));
    goalBox->setToolTip(QStringLiteral("目标速度：画在练习进度的图上，达到时速度显示为绿色"));
    connect(goalBox, &QSpinBox::valueChanged, this, [this](int goal) {
        if (context().saveNumber)
            context().saveNumber(SavedSettings::kTypingGoal, goal);
        showFigures();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{kindBox, textBox, testBox, charsetBox, skipPunctuationBox, goalBox})
        w->setFocusPolicy(Qt::NoFocus); // the keys stay with the page
    connect(kindBox, &QComboBox::activated, this, [this] { fillTexts(); });
    connect(textBox, &QComboBox::activated, this, [this] { chooseText(textBox->currentData().toString()); });
    connect(testBox, &QComboBox::activated, this, [this] { startTest(testBox->currentData().toInt()); });
    connect(skipPunctuationBox, &QCheckBox::toggled, this, [this](bool skip) {
        // Before the first key the same text restarts with the new mode; once typing has begun,
        // the box applies only from the next text.
        if (!m_sitting.started() && skip != m_sitting.skipsPunctuation())
            startSitting(m_sitting.target(), m_source, m_title, m_sitting.limitMs());
    });

    pasteButton = smallButton(QStringLiteral("粘贴"), QStringLiteral("用剪贴板里的文字练习（Ctrl+V）"), this);
    openButton = smallButton(QStringLiteral("打开…"), QStringLiteral("打开 UTF-8 或 GBK 文本文件；也可把文件拖到这里"), this);
    newTextButton = smallButton(QStringLiteral("随机文"), QStringLiteral("随便选一篇课文"), this);
    hintButton = smallButton(QStringLiteral("提示"), QStringLiteral("显示下一个词的编码（F3 键）"), this);
    connect(pasteButton, &QPushButton::clicked, this, &TypeAlongPage::pasteText);
    connect(openButton, &QPushButton::clicked, this, &TypeAlongPage::chooseFile);
    connect(newTextButton, &QPushButton::clicked, this,
            [this] { randomText(quint32(QDateTime::currentMSecsSinceEpoch())); });
    connect(hintButton, &QPushButton::clicked, this, &TypeAlongPage::showHint);

    auto *top = new QHBoxLayout;
    top->addWidget(lineLabel, 1);
    top->addWidget(positionLabel);
    auto *middle = new QHBoxLayout;
    middle->addWidget(codeLabel);
    middle->addWidget(candidatesLabel, 1);
    middle->addWidget(hintLabel);
    auto *figures = new QHBoxLayout;
    figures->addWidget(figuresLabel, 1);
    figures->addWidget(goalBox);
    figures->addWidget(hintButton);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(kindBox);
    chooser->addWidget(textBox, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{newTextButton, pasteButton, openButton, testBox,
                                                       charsetBox, skipPunctuationBox})
        chooser->addWidget(w);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(6, 2, 6, 2);
    all->setSpacing(2);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(figures);
    all->addLayout(chooser);
    all->addStretch(1);
}

void TypeAlongPage::activated()
{
    if (context().savedNumber) {
        // Blocked so loading the goal does not fire valueChanged and save it straight back.
        const QSignalBlocker block(goalBox);
        goalBox->setValue(context().savedNumber(SavedSettings::kTypingGoal));
    }
    // A page that already has a text keeps it when shown again.
    if (!m_sitting.target().isEmpty())
        return;
    if (!restore())
        randomText(quint32(QDateTime::currentMSecsSinceEpoch()));
}

void TypeAlongPage::deactivated()
{
    m_tick->stop();
    store();
    keep();
}

void TypeAlongPage::say(const QString &message)
{
    context().say(message);
}

bool TypeAlongPage::restore()
{
    // Fails when no kept file is set, nothing loads, the state cannot be resumed or its text is
    // empty; activated() then picks a random text.
    if (m_keptFile.isEmpty())
        return false;
    const std::optional<KeptTypeAlong> kept = LoadKeptTypeAlong(m_keptFile);
    if (!kept)
        return false;
    std::optional<TypeAlong> sitting = TypeAlong::resume(kept->sitting);
    if (!sitting || sitting->target().isEmpty())
        return false;
    // Ensures m_engine exists before escape() below.
    phrases();
    m_sitting = std::move(*sitting);
    // The hash of the resumed text marks it as already in the kept file, so keep() does not write
    // it again.
    m_keptTextHash = KeptTextHash(m_sitting.target());
    m_source = kept->source;
    m_title = kept->title;
    m_choice = kept->choice;
    m_stored = practice::Sitting{};
    m_stored.start = kept->start;
    // The sitting goes on in its own row only when the progress file still
    // has it, found by its start (the row id is SQLite's, learnt by the
    // writer and not known here); otherwise (a new file) it takes a new row
    // rather than an id the file may give another sitting.
    if (practice::ProgressStore *progress = context().store) {
        // Timed tests are stored under their own drill name, so the search looks there for a test.
        const QString drill = QString::fromLatin1(m_sitting.limitMs() > 0 ? kTestDrill : kDrill);
        for (const practice::Sitting &s : progress->sittings(drill))
            if (kept->start.isValid() && s.start == kept->start
                && (kept->sittingId == 0 || s.id == kept->sittingId))
                m_stored.id = s.id;
    }
    // A sitting that had ended when kept counts as reviewed, so its misses are not sent to review
    // again.
    m_reviewed = m_sitting.over(clock()); // an ended sitting had its review
    m_engine->escape();
    m_hintShown = false;
    showChooser();
    refresh();
    say(QStringLiteral("接着上次：%1，第 %2/%3 字。").arg(m_title).arg(m_sitting.position()).arg(m_sitting.target().size()));
    return true;
}

void TypeAlongPage::keep()
{
    m_keepSoon->stop();
    if (m_keptFile.isEmpty() || m_sitting.target().isEmpty())
        return;
    // The record holds the sitting's state now, where its text came from, and the stored row's id
    // and start so restore() can find the row.
    const KeptTypeAlong k{m_sitting.state(clock()), m_source, m_title, m_choice, m_stored.id, m_stored.start};
    // An empty hash means the text is not yet in the kept file; newText asks the save to write it,
    // and a failed save clears the hash so the next keep writes it again.
    const bool newText = m_keptTextHash.isEmpty();
    if (newText)
        m_keptTextHash = KeptTextHash(m_sitting.target());
    // At worst the place is not kept; the sitting itself is in the progress store.
    if (!SaveKeptTypeAlong(m_keptFile, k, newText, m_keptTextHash))
        m_keptTextHash.clear();
}

void TypeAlongPage::changed()
{
    if (!m_keepSoon->isActive())
        m_keepSoon->start();
}

void TypeAlongPage::store()
{
    practice::ProgressStore *progress = context().store;
    const TypingFigures f = figures();
    // Nothing typed means no row: switching texts before the first key stores nothing.
    if (!progress || f.typed == 0)
        return;
    m_stored.drill = QString::fromLatin1(m_sitting.limitMs() > 0 ? kTestDrill : kDrill);
    // The start is fixed at the first store, back-dated by the elapsed time, and reused by later
    // stores of the same sitting.
    if (!m_stored.start.isValid())
        m_stored.start = QDateTime::currentDateTimeUtc().addMSecs(-f.elapsedMs);
    m_stored.durationMs = f.elapsedMs;
    m_stored.items = f.attempted;
    m_stored.correct = f.rightFirst;
    m_stored.units = f.typed;
    m_stored.keys = f.keys;
    m_stored.backspaces = f.backspaces;
    progress->saveSitting(m_stored);
    // Trouble writing the file is said here, once, and again should it come back.
    const QString trouble = progress->inMemory() ? QString() : progress->problem();
    if (!trouble.isEmpty() && !m_troubleTold)
        say(trouble);
    // Set while a problem lasts and cleared once it goes, so each spell of trouble is said once.
    m_troubleTold = !trouble.isEmpty();
    // The kept place is saved a second later, with the row id now known.
    changed();
}

// The characters first mistyped go to the character drill's review, once a sitting.
void TypeAlongPage::endSitting()
{
    practice::ProgressStore *progress = context().store;
    // Marked before the store check, so a sitting without a store is not reviewed later either.
    if (m_reviewed)
        return;
    m_reviewed = true;
    if (!progress)
        return;
    const KnownCharacters known(phrases().commonCharacters());
    QHash<QString, practice::ItemProgress> states = progress->items(QString::fromLatin1(CharDrillPage::kDrill));
    const qint64 turn = progress->turns(QString::fromLatin1(CharDrillPage::kDrill));
    QHash<QString, practice::ItemProgress> review;
    for (QChar c : m_sitting.missed())
        if (ClassifyTextChar(c, known) == TextCharClass::Character)
            review.insert(QString(c), practice::ReviewSoon(states.value(QString(c)), turn));
    if (!review.isEmpty())
        progress->storeItems(QString::fromLatin1(CharDrillPage::kDrill), review);
}

bool TypeAlongPage::setPracticeText(const QString &raw, const QString &source)
{
    // Characters with no known code are dropped and counted in skipped.
    const PracticeText t = FilterPracticeText(raw, KnownCharacters(phrases()));
    if (t.text.isEmpty()) {
        say(QStringLiteral("%1里没有可练的字（汉字只练有五笔编码的字）。").arg(source));
        return false;
    }
    // Pasted and dropped texts both take this path, titled by the source's description.
    startSitting(t.text, kPasted, source);
    say(t.skipped == 0 ? QStringLiteral("%1：%2 字。").arg(source).arg(t.text.size())
                       : QStringLiteral("%1：%2 字；跳过 %3 个不打的字符。").arg(source).arg(t.text.size()).arg(t.skipped));
    return true;
}

bool TypeAlongPage::openFile(const QString &path)
{
    const PracticeText t = LoadPracticeFile(path, KnownCharacters(phrases()));
    const QString name = QFileInfo(path).fileName();
    // A load error or a text with nothing to practise leaves the current sitting untouched.
    if (!t.error.isEmpty() || t.text.isEmpty()) {
        say(name + QStringLiteral("：") + (t.error.isEmpty() ? QStringLiteral("没有可练的字，未载入。") : t.error));
        return false;
    }
    startSitting(t.text, kFile, name);
    say(QStringLiteral("%1（%2）：%3 字；跳过 %4 个不打的字符。").arg(name, t.encoding).arg(t.text.size()).arg(t.skipped));
    return true;
}

bool TypeAlongPage::chooseText(const QString &id)
{
    const std::optional<CatalogueEntry> e = catalogue().entry(id);
    if (!e)
        return false;
    const PracticeText t = FilterPracticeText(catalogue().text(id), KnownCharacters(phrases()));
    if (t.text.isEmpty())
        return false;
    m_choice = id;
    // The title becomes title（author） when the entry has an author.
    startSitting(t.text, id, e->author.isEmpty() ? e->title : e->title + QStringLiteral("（") + e->author + u'）');
    say(QStringLiteral("%1 %2：%3 字。").arg(e->kind, m_title).arg(t.text.size()));
    return true;
}

void TypeAlongPage::randomText(quint32 seed)
{
    const QString id = catalogue().randomId(seed);
    // An empty catalogue or a text with nothing usable falls back to generated text with the same
    // seed.
    if (id.isEmpty() || !chooseText(id))
        generateText(seed);
}

void TypeAlongPage::generateText(quint32 seed)
{
    const QString text = GeneratePracticeText(phrases(), kGeneratedLength, seed);
    if (text.isEmpty())
        return;
    startSitting(text, kGenerated, QStringLiteral("随机生成"));
    say(QStringLiteral("随机文：由常用词组和常用字生成，%1 字。").arg(text.size()));
}

void TypeAlongPage::startTest(int minutes)
{
    if (m_sitting.target().isEmpty())
        return;
    // The same text restarts from its start with the limit in milliseconds: 3 minutes gives
    // 180000, 0 gives free practice.
    startSitting(m_sitting.target(), m_source, m_title, qint64(minutes) * 60'000);
    say(minutes > 0 ? QStringLiteral("限时 %1 分钟：从头打起，第一键开始计时。").arg(minutes)
                    : QStringLiteral("自由练习：从头打起。"));
}

void TypeAlongPage::startSitting(const QString &text, const QString &source, const QString &title, qint64 limitMs)
{
    m_tick->stop();
    // The old sitting's figures are stored and, if typing had begun, its misses reviewed before it
    // is replaced.
    store();
    if (m_sitting.started())
        endSitting();
    // Restarting the same text keeps the kept-text hash, so keep() need not rewrite the text; a
    // new text clears it.
    const bool sameText = text == m_sitting.target();
    m_sitting = TypeAlong(text, skipPunctuationBox->isChecked(), limitMs);
    if (!sameText)
        m_keptTextHash.clear();
    m_source = source;
    m_title = title;
    // A fresh record, so the next store gives the new sitting its own start.
    m_stored = practice::Sitting{};
    m_reviewed = false;
    phrases();
    m_engine->escape();
    m_hintShown = false;
    showChooser();
    refresh();
    changed();
}

void TypeAlongPage::checkTime()
{
    const qint64 now = clock();
    // After a timed test ends m_reviewed is set, so this runs once per test.
    if (m_reviewed || !m_sitting.timeUp(now))
        return;
    m_tick->stop();
    // Drops any half-typed code before the figures are stored.
    m_engine->escape();
    store();
    endSitting();
    const TypingFigures f = m_sitting.figures(now);
    // Minutes come back from the limit, e.g. 180000 ms gives 3; accuracy is shown as a percentage
    // to one decimal.
    say(QStringLiteral("限时 %1 分钟到：%2 字，速度 %3 字/分，正确率 %4%，回改 %5。已另记为测验成绩。")
            .arg(m_sitting.limitMs() / 60'000)
            .arg(f.typed)
            .arg(f.charsPerMinute, 0, 'f', 0)
            .arg(f.accuracy * 100, 0, 'f', 1)
            .arg(f.corrections));
    refresh();
}

TypingFigures TypeAlongPage::figures() const
{
    return m_sitting.figures(clock());
}

// A punctuation key types its mark, a letter or digit where the text has one
// itself (see directText).
bool TypeAlongPage::typeDirectly(QChar key, qint64 now)
{
    // directText sees the key, the rest of the target from the current position, and whether a
    // code is pending.
    const QString text = directText(key, QStringView(m_sitting.target()).mid(m_sitting.position()),
                                    !m_engine->code().isEmpty());
    if (text.isEmpty())
        return false;
    m_sitting.countKey(now);
    // A pending code is committed as if by Space before the direct text, all for one counted key.
    if (!m_engine->code().isEmpty())
        commit(m_engine->space());
    commit(text);
    return true;
}

bool TypeAlongPage::handleKey(QKeyEvent *event)
{
    // Paste and the hint key work with any modifiers and before a text is loaded.
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        return true;
    }
    if (event->key() == kHintKey) {
        showHint();
        return true;
    }
    phrases();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = event->text();
    const qint64 now = clock();
    // Checked before the over() test, so a key after time is up ends the test instead of being
    // typed.
    checkTime();
    if (mods != Qt::NoModifier || m_sitting.over(now) || m_sitting.target().isEmpty())
        return false;
    const QChar c = text.size() == 1 ? text[0] : QChar();
    if (event->key() == Qt::Key_Backspace) {
        m_sitting.countBackspace(now);
        // The engine's backspace edits a pending code; when it returns false the last committed
        // character is taken back.
        if (!m_engine->backspace())
            m_sitting.takeBack();
        changed();
    } else if (event->key() == Qt::Key_Escape) {
        m_engine->escape();
    } else if (typeDirectly(c, now)) {
    } else if (c.isLetter() && c.toLower() >= u'a' && c.toLower() <= u'z') {
        m_sitting.countKey(now);
        commit(m_engine->letter(c));
    } else if (event->key() == Qt::Key_Space && !m_engine->code().isEmpty()) {
        m_sitting.countKey(now);
        commit(m_engine->space());
    } else if (c >= u'1' && c <= u'9' && !m_engine->code().isEmpty()) {
        m_sitting.countKey(now);
        commit(m_engine->pick(c.digitValue()));
    } else if (c == u'=' || event->key() == Qt::Key_PageDown) {
        // Paging is not counted as a key.
        m_engine->nextPage();
    } else if (c == u'-' || event->key() == Qt::Key_PageUp) {
        m_engine->previousPage();
    } else {
        return false;
    }
    // The tick starts with the first handled key of an unfinished sitting.
    if (!m_tick->isActive() && !m_sitting.over(now))
        m_tick->start();
    refresh();
    return true;
}

void TypeAlongPage::commit(const QString &text)
{
    if (text.isEmpty())
        return;
    // The first wrong place's target character is shown in the character view.
    const std::vector<int> wrong = m_sitting.commit(text, clock());
    m_hintShown = false;
    if (!wrong.empty() && context().showCharacter)
        context().showCharacter(QString(m_sitting.target()[wrong.front()]));
    // Figures are stored on each commit, so the progress row follows the sitting as it goes.
    store();
    if (m_sitting.finished()) {
        m_tick->stop();
        endSitting();
        // "Stored" only once the file has committed the sitting.
        practice::ProgressStore *progress = context().store;
        const QString next = QStringLiteral("选一篇课文、随机文、粘贴或打开开始下一段。");
        // The three messages: written to file, not written with the store's problem, or a store
        // kept only in memory.
        if (progress && !progress->inMemory() && progress->flush())
            say(QStringLiteral("打完了，已记入练习进度。") + next);
        else if (progress && !progress->inMemory())
            say(QStringLiteral("打完了，但这段的成绩还没能写进练习记录（%1）。").arg(progress->problem()) + next);
        else
            say(QStringLiteral("打完了；练习记录只在内存里，这段的成绩不会保存到文件。") + next);
    }
}

void TypeAlongPage::showHint()
{
    m_hintShown = true;
    showCandidates();
}

void TypeAlongPage::refresh()
{
    showLine();
    showCandidates();
    showFigures();
}

void TypeAlongPage::showLine()
{
    const QString &target = m_sitting.target();
    const int at = m_sitting.position();
    // Lines round up: with a line length of 20, 45 characters make 3 lines.
    const int lines = (int(target.size()) + kLineLength - 1) / kLineLength;
    const int line = std::min(at / kLineLength, std::max(lines - 1, 0));
    const int first = line * kLineLength;
    QString html;
    for (int i = first; i < std::min<int>(first + kLineLength, int(target.size())); ++i) {
        const QString ch(target[i]);
        // Skipped characters are grey wherever the position is.
        if (m_sitting.isSkipped(i))
            html += coloured(ch, kQuiet);
        else if (i < at) // a wrong place shows what was typed there
            html += m_sitting.isWrong(i)
                        ? coloured(QString(m_sitting.typed()[i]), kWrong, QStringLiteral("text-decoration:underline"))
                        : coloured(ch, kRight);
        else if (i == at)
            html += coloured(ch, Qt::black, QStringLiteral("background:#ffe38a"));
        else
            html += ch.toHtmlEscaped();
    }
    lineLabel->setText(html);
    positionLabel->setText(QStringLiteral("%1 · %2/%3 字 · 第 %4/%5 行")
                               .arg(m_title)
                               .arg(at)
                               .arg(target.size())
                               .arg(target.isEmpty() ? 0 : line + 1)
                               .arg(lines));
}

void TypeAlongPage::showCandidates()
{
    if (!m_engine)
        return;
    codeLabel->setText(m_engine->code());
    const QStringList texts = m_engine->pageCandidates();
    const QStringList codes = m_engine->pageCodes();
    QStringList shown;
    for (int i = 0; i < texts.size(); ++i) {
        QString item = QStringLiteral("%1.%2").arg(i + 1).arg(texts[i].toHtmlEscaped());
        // Only the letters beyond the typed code are added in grey: typed "ab" with candidate code
        // "abcd" shows "cd".
        if (codes[i].size() > m_engine->code().size())
            item += coloured(codes[i].mid(m_engine->code().size()), kQuiet);
        shown << item;
    }
    if (m_engine->pageCount() > 1)
        shown << coloured(QStringLiteral("%1/%2页").arg(m_engine->page() + 1).arg(m_engine->pageCount()), kQuiet);
    if (!m_engine->code().isEmpty() && texts.isEmpty())
        shown << coloured(QStringLiteral("（无候选）"), kQuiet);
    candidatesLabel->setText(shown.join(u' '));

    QString hint;
    // Shown only on request and before the end, where the position still indexes a character; each
    // commit clears the request.
    if (m_hintShown && !m_sitting.finished()) {
        const QChar due = m_sitting.target()[m_sitting.position()];
        const QChar key = punctuationKey(due);
        const WordHint h = HintAt(*m_phrases, m_sitting.target(), m_sitting.position());
        // Punctuation gives its key, an ASCII letter or digit is typed directly, anything else
        // gets the word's code and, past the first, its candidate place.
        if (!key.isNull())
            hint = QStringLiteral("%1 = %2 键").arg(due).arg(key);
        else if (isAsciiLetterOrDigit(due))
            hint = QStringLiteral("%1：直接打").arg(due);
        else
            hint = h.code.isEmpty() ? QStringLiteral("%1：无编码").arg(h.word)
                                    : QStringLiteral("%1 = %2").arg(h.word, h.code)
                                          + (h.place > 1 ? QStringLiteral("（第 %1 个）").arg(h.place) : QString());
    }
    hintLabel->setText(hint);
}

void TypeAlongPage::showFigures()
{
    const qint64 now = clock();
    const TypingFigures f = m_sitting.figures(now);
    const QString speed = QStringLiteral("速度 %1 字/分").arg(f.charsPerMinute, 0, 'f', 0);
    // Needs something typed, so a speed of 0 never counts as reaching a goal.
    const bool goalReached = goalBox->value() > 0 && f.typed > 0 && f.charsPerMinute >= goalBox->value();
    QString text = (goalReached ? coloured(speed, kRight) : speed.toHtmlEscaped())
                   + QStringLiteral(" · 正确率 %1% · 回改 %2 · 码长 %3 · 退格 %4 · 错 %5")
                         .arg(f.accuracy * 100, 0, 'f', 1)
                         .arg(f.corrections)
                         .arg(f.keysPerChar, 0, 'f', 2)
                         .arg(f.backspaces)
                         .arg(f.wrong);
    if (m_sitting.limitMs() > 0) {
        // Remaining seconds round up and stop at 0: 1500 ms left shows 0:02.
        const qint64 left = (std::max<qint64>(0, m_sitting.limitMs() - f.elapsedMs) + 999) / 1000;
        text += QStringLiteral(" · 剩 %1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
    }
    figuresLabel->setText(text);
}

// The chooser shows the last choice, the test box the sitting's limit and the
// check box its punctuation mode.
void TypeAlongPage::showChooser()
{
    // Blocked so setting the boxes does not fire their handlers; a toggled check box would
    // otherwise restart the sitting.
    const QSignalBlocker blockKind(kindBox), blockTest(testBox), blockSkip(skipPunctuationBox);
    if (kindBox->count() == 0)
        kindBox->addItems(catalogue().kinds());
    const std::optional<CatalogueEntry> choice = catalogue().entry(m_choice);
    // A pasted, opened or generated text has no catalogue entry, so the kind shown stays as it
    // was.
    if (choice)
        kindBox->setCurrentText(choice->kind);
    fillTexts();
    // A limit with no matching entry falls back to index 0, free practice.
    testBox->setCurrentIndex(std::max(0, testBox->findData(int(m_sitting.limitMs() / 60'000))));
    skipPunctuationBox->setChecked(m_sitting.skipsPunctuation());
}

void TypeAlongPage::fillTexts()
{
    const QSignalBlocker block(textBox);
    textBox->clear();
    for (const CatalogueEntry &e : catalogue().entries(kindBox->currentText())) {
        QString label = e.title;
        if (!e.author.isEmpty())
            label += QStringLiteral(" · ") + e.author;
        textBox->addItem(QStringLiteral("%1（%2 字）").arg(label).arg(e.length), e.id);
    }
    // With no catalogue choice findData gives -1 and the box shows nothing chosen.
    textBox->setCurrentIndex(textBox->findData(m_choice));
}

void TypeAlongPage::pasteText()
{
    setPracticeText(QApplication::clipboard()->text(), QStringLiteral("粘贴的文字"));
}

void TypeAlongPage::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开练习文字"), QString(),
                                                      QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void TypeAlongPage::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TypeAlongPage::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Only the first URL is used, and only when it is a local file; otherwise dropped text is
    // practised.
    if (data->hasUrls() && data->urls().first().isLocalFile())
        openFile(data->urls().first().toLocalFile());
    else if (data->hasText())
        setPracticeText(data->text(), QStringLiteral("拖入的文字"));
    event->acceptProposedAction();
}

} // namespace zu
