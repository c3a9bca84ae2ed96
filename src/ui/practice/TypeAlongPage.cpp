#include "ui/practice/TypeAlongPage.h"

#include "data/ProgramData.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zu {
namespace {

const QColor kRight(0x1B, 0x7F, 0x3A);
const QColor kWrong(0xD0, 0x21, 0x21);
const QColor kQuiet(0x80, 0x80, 0x80);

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

} // namespace

TypeAlongPage::TypeAlongPage(QWidget *parent) : DrillPage(parent)
{
    m_steady.start();
    clock = [this] { return m_steady.elapsed(); };
    setAcceptDrops(true);
    build();
    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &TypeAlongPage::showFigures);
}

TypeAlongPage::~TypeAlongPage() = default;

const PhraseTable &TypeAlongPage::phrases()
{
    if (!m_phrases) {
        const QString appDir = context().data ? context().data->appDir : QString();
        m_phrases = std::make_unique<PhraseTable>(PhraseTable::load(appDir));
        m_engine = std::make_unique<CandidateEngine>(m_phrases.get());
        if (m_phrases->isEmpty())
            say(QStringLiteral("词库文件 %1 缺失或损坏：没有候选。").arg(PhraseTable::fileName));
    }
    return *m_phrases;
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
        "Backspace 改码，Esc 清除。Z 在这里不是万能键：含 z 的编码没有候选。"));
    hintLabel = new QLabel(this);
    hintLabel->setStyleSheet(QStringLiteral("color:#806000"));

    figuresLabel = new QLabel(this);
    figuresLabel->setToolTip(QStringLiteral(
        "速度：每分钟上屏的字数（从第一键算起）；正确率：已打的字中对的比例；"
        "码长：每字按键数（字母、空格、数字、退格）；退格：按 Backspace 的次数"));

    pasteButton = smallButton(QStringLiteral("粘贴"), QStringLiteral("用剪贴板里的文字练习（Ctrl+V）"), this);
    openButton = smallButton(QStringLiteral("打开…"), QStringLiteral("打开 UTF-8 或 GBK 文本文件；也可把文件拖到这里"), this);
    newTextButton = smallButton(QStringLiteral("随机文"), QStringLiteral("由常用词组和常用字生成一段练习文字"), this);
    hintButton = smallButton(QStringLiteral("提示"), QStringLiteral("显示下一个词的编码（F3 键）"), this);
    connect(pasteButton, &QPushButton::clicked, this, &TypeAlongPage::pasteText);
    connect(openButton, &QPushButton::clicked, this, &TypeAlongPage::chooseFile);
    connect(newTextButton, &QPushButton::clicked, this, [this] { generateText(quint32(clock())); });
    connect(hintButton, &QPushButton::clicked, this, &TypeAlongPage::showHint);

    auto *top = new QHBoxLayout;
    top->addWidget(lineLabel, 1);
    top->addWidget(positionLabel);
    auto *middle = new QHBoxLayout;
    middle->addWidget(codeLabel);
    middle->addWidget(candidatesLabel, 1);
    middle->addWidget(hintLabel);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(figuresLabel, 1);
    for (QPushButton *b : {pasteButton, openButton, newTextButton, hintButton})
        bottom->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(6, 4, 6, 4);
    all->setSpacing(2);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(bottom);
    all->addStretch(1);
}

void TypeAlongPage::activated()
{
    if (m_sitting.target().isEmpty())
        generateText(quint32(QDateTime::currentMSecsSinceEpoch()));
}

void TypeAlongPage::deactivated()
{
    m_tick->stop();
    store();
}

void TypeAlongPage::say(const QString &message)
{
    context().say(message);
}

void TypeAlongPage::store()
{
    practice::ProgressStore *progress = context().store;
    const TypingFigures f = figures();
    if (!progress || f.typed == 0)
        return;
    m_stored.drill = QString::fromLatin1(kDrill);
    if (!m_stored.start.isValid())
        m_stored.start = QDateTime::currentDateTimeUtc().addMSecs(-f.elapsedMs);
    m_stored.durationMs = f.elapsedMs;
    m_stored.items = f.typed;
    m_stored.correct = f.typed - f.wrong;
    m_stored.units = f.typed;
    m_stored.keys = f.keys;
    m_stored.backspaces = f.backspaces;
    progress->saveSitting(m_stored);
}

bool TypeAlongPage::setPracticeText(const QString &raw, const QString &source)
{
    const PracticeText t = FilterPracticeText(raw, KnownCharacters(phrases().commonCharacters()));
    if (t.text.isEmpty()) {
        say(QStringLiteral("%1里没有可练的汉字（只练 GB 2312 的 6,764 字）。").arg(source));
        return false;
    }
    startSitting(t.text);
    say(t.skipped == 0 ? QStringLiteral("%1：%2 字。").arg(source).arg(t.text.size())
                                         : QStringLiteral("%1：%2 字；跳过 %3 个不在 6,764 字内的字符。")
                                               .arg(source).arg(t.text.size()).arg(t.skipped));
    return true;
}

bool TypeAlongPage::openFile(const QString &path)
{
    const PracticeText t = LoadPracticeFile(path, KnownCharacters(phrases().commonCharacters()));
    const QString name = QFileInfo(path).fileName();
    if (!t.error.isEmpty() || t.text.isEmpty()) {
        say(name + QStringLiteral("：")
                              + (t.error.isEmpty() ? QStringLiteral("没有可练的汉字，未载入。") : t.error));
        return false;
    }
    startSitting(t.text);
    say(QStringLiteral("%1（%2）：%3 字；跳过 %4 个不在 6,764 字内的字符。")
                              .arg(name, t.encoding).arg(t.text.size()).arg(t.skipped));
    return true;
}

void TypeAlongPage::generateText(quint32 seed)
{
    const QString text = GeneratePracticeText(phrases(), kGeneratedLength, seed);
    if (text.isEmpty())
        return;
    startSitting(text);
    say(QStringLiteral("随机文：由常用词组和常用字生成，%1 字。").arg(text.size()));
}

void TypeAlongPage::startSitting(const QString &text)
{
    m_tick->stop();
    store();
    m_sitting = TypeAlong(text);
    m_stored = practice::Sitting{};
    phrases();
    m_engine->escape();
    m_hintShown = false;
    refresh();
}

TypingFigures TypeAlongPage::figures() const
{
    return m_sitting.figures(clock());
}

bool TypeAlongPage::handleKey(QKeyEvent *event)
{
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
    if (mods != Qt::NoModifier || m_sitting.finished() || m_sitting.target().isEmpty())
        return false;
    const qint64 now = clock();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    if (event->key() == Qt::Key_Backspace) {
        m_sitting.countBackspace(now);
        if (!m_engine->backspace())
            m_sitting.takeBack();
    } else if (event->key() == Qt::Key_Escape) {
        m_engine->escape();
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
        m_engine->nextPage();
    } else if (c == u'-' || event->key() == Qt::Key_PageUp) {
        m_engine->previousPage();
    } else {
        return false;
    }
    if (!m_tick->isActive() && !m_sitting.finished())
        m_tick->start();
    refresh();
    return true;
}

void TypeAlongPage::commit(const QString &text)
{
    if (text.isEmpty())
        return;
    const std::vector<int> wrong = m_sitting.commit(text, clock());
    m_hintShown = false;
    if (!wrong.empty() && context().showCharacter)
        context().showCharacter(QString(m_sitting.target()[wrong.front()]));
    store();
    if (m_sitting.finished()) {
        m_tick->stop();
        say(QStringLiteral("打完了，已记入练习进度。粘贴、打开或随机文开始下一段。"));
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
    const int lines = (int(target.size()) + kLineLength - 1) / kLineLength;
    const int line = std::min(at / kLineLength, std::max(lines - 1, 0));
    const int first = line * kLineLength;
    QString html;
    for (int i = first; i < std::min<int>(first + kLineLength, int(target.size())); ++i) {
        const QString ch(target[i]);
        if (i < at)
            html += m_sitting.isWrong(i) ? coloured(ch, kWrong, QStringLiteral("text-decoration:underline"))
                                         : coloured(ch, kRight);
        else if (i == at)
            html += coloured(ch, Qt::black, QStringLiteral("background:#ffe38a"));
        else
            html += ch.toHtmlEscaped();
    }
    lineLabel->setText(html);
    positionLabel->setText(QStringLiteral("%1/%2 字 · 第 %3/%4 行")
                               .arg(at).arg(target.size()).arg(target.isEmpty() ? 0 : line + 1).arg(lines));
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
    if (m_hintShown && !m_sitting.finished()) {
        const WordHint h = HintAt(*m_phrases, m_sitting.target(), m_sitting.position());
        hint = h.code.isEmpty() ? QStringLiteral("%1：无编码").arg(h.word)
                                : QStringLiteral("%1 = %2").arg(h.word, h.code)
                                      + (h.place > 1 ? QStringLiteral("（第 %1 个）").arg(h.place) : QString());
    }
    hintLabel->setText(hint);
}

void TypeAlongPage::showFigures()
{
    const TypingFigures f = figures();
    figuresLabel->setText(QStringLiteral("速度 %1 字/分 · 正确率 %2% · 码长 %3 · 退格 %4 · 错 %5")
                              .arg(f.charsPerMinute, 0, 'f', 0)
                              .arg(f.accuracy * 100, 0, 'f', 1)
                              .arg(f.keysPerChar, 0, 'f', 2)
                              .arg(f.backspaces)
                              .arg(f.wrong));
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
    if (data->hasUrls() && data->urls().first().isLocalFile())
        openFile(data->urls().first().toLocalFile());
    else if (data->hasText())
        setPracticeText(data->text(), QStringLiteral("拖入的文字"));
    event->acceptProposedAction();
}

} // namespace zu
