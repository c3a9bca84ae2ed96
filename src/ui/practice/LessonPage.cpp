/*
 * A page runs one LessonRun per sitting: start builds the run and resets the labels, ask puts the
 * run's current item on the card and restarts the clock, handleKey turns keystrokes into one
 * answer, and answer records it, writes the result, explanation and figures, then calls ask for
 * the next item. Key and root lessons take a single letter press; character and phrase lessons go
 * through CodeEntry and CheckCode. The keyboard's lit keys and covered roots are driven through
 * context() and reset in deactivated.
 */
#include "ui/practice/LessonPage.h"

#include "analysis/PhraseCodes.h"
#include "analysis/QueryReport.h"
#include "analysis/RootMarks.h"
#include "data/PhraseTable.h"
#include "data/ProgramData.h"
#include "ui/Palette.h"
#include "ui/practice/CoursePage.h"
#include "ui/practice/PracticeDrills.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace zu {

using namespace practice;

namespace {

QLabel *textLabel(QWidget *parent, double points, const QColor &colour, bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setFont(SongFont(points, bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

const QColor kRight(0, 140, 60);
const QColor kWrong(200, 40, 30);

// Recall lessons are answered by one key press; every other kind is answered by typing a code.
bool isRecall(LessonKind kind) { return kind == LessonKind::Keys || kind == LessonKind::Roots; }

} // namespace

LessonPage::LessonPage(QString rootLegend, QWidget *parent) : DrillPage(parent), m_legend(std::move(rootLegend))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 4, 10, 2);
    grid->setVerticalSpacing(4);
    m_header = textLabel(this, 10.5, QColor(40, 44, 52), true);
    m_card = textLabel(this, 30, QColor(20, 20, 20), true);
    m_card->setMinimumSize(72, 72);
    m_card->setAlignment(Qt::AlignCenter);
    m_card->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(200, 211, 222); border-radius: 4px;"
                                         " padding: 0 6px;"));
    m_prompt = textLabel(this, 10.5, QColor(90, 96, 106));
    m_typed = textLabel(this, 15, QColor(255, 128, 0), true);
    m_result = textLabel(this, 12, kRight);
    m_explanation = textLabel(this, 11, QColor(40, 44, 52));
    m_explanation->setTextFormat(Qt::RichText);
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_figures = textLabel(this, 9, QColor(110, 116, 126));
    grid->addWidget(m_header, 0, 0, 1, 2);
    grid->addWidget(m_card, 1, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(m_prompt, 1, 1);
    grid->addWidget(m_typed, 2, 1);
    grid->addWidget(m_result, 3, 1);
    grid->addWidget(m_explanation, 4, 0, 1, 2);
    grid->addWidget(m_figures, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void LessonPage::setLesson(const Lesson &lesson)
{
    m_lesson = lesson;
    // The old sitting is dropped here; a new LessonRun is built only in start(), when the page is
    // shown.
    m_run.reset();
}

void LessonPage::activated()
{
    // Only an empty lesson is filled from the course map, and a type-along lesson is not taken, so
    // m_lesson then stays empty and the run starts with no items.
    if (m_lesson.items.isEmpty() && m_course) {
        // Opened by its tab: the lesson chosen on the map.
        const QList<Lesson> &lessons = m_course->lessons();
        const int i = m_course->currentLesson();
        if (i >= 0 && i < lessons.size() && lessons[i].kind != LessonKind::TypeAlong)
            m_lesson = lessons[i];
    }
    start();
}

void LessonPage::deactivated()
{
    // The keys are unlit and the roots uncovered so the next page finds a plain keyboard.
    context().lightKeys(QString());
    context().hideRoots(false);
    m_run.reset();
}

void LessonPage::start()
{
    ProgressStore *store = context().store;
    // Without a store the run gets an empty answer history; DrillSeed gives a fixed seed once one
    // is set, so a sitting's order can be repeated.
    m_run = std::make_unique<LessonRun>(m_lesson, store, store ? store->timedAnswers() : AnswerHistory(), DrillSeed());
    m_hints = 0;
    m_result->clear();
    m_explanation->clear();
    m_figures->clear();
    context().lightKeys(QString());
    // Only root lessons cover the keyboard's roots; key lessons keep them visible.
    if (m_lesson.kind == LessonKind::Roots)
        context().hideRoots(true);
    switch (m_lesson.kind) {
    case LessonKind::Keys: m_prompt->setText(QStringLiteral("按下这个字母键，手指回到基本键")); break;
    case LessonKind::Roots: m_prompt->setText(QStringLiteral("按下这个字根所在的键（? 显示键盘上的字根，算一次提示）")); break;
    default: m_prompt->setText(QStringLiteral("打出编码：满四码自动提交，空格提交短码，Esc 清除，再按 Esc 跳过")); break;
    }
    showHeader();
    ask();
}

void LessonPage::showHeader()
{
    if (!m_run) {
        m_header->setText(m_lesson.title);
        return;
    }
    // With targetMs 2500 and 3 of 20 items passed, the header reads the title, "3/20" and "2.5"
    // seconds.
    m_header->setText(QStringLiteral("%1 · %2/%3 项已过（%4 秒内连对两次）")
                          .arg(m_lesson.title)
                          .arg(m_run->passedItems())
                          .arg(m_lesson.items.size())
                          .arg(double(m_lesson.targetMs) / 1000.0, 0, 'f', 1));
}

QString LessonPage::itemName(const QString &item) const
{
    if (m_lesson.kind == LessonKind::Roots) {
        const RootCell cell = RootCell::fromId(item);
        // A root's name index is its key's offset from 'a' times kRootSheetColumns plus its
        // column: key 'c', column 2 gives 2 * kRootSheetColumns + 2.
        return RootName(m_legend, (cell.key.unicode() - u'a') * kRootSheetColumns + cell.column);
    }
    // Key lessons show the letter upper-case; characters and phrases show the item as it is.
    return m_lesson.kind == LessonKind::Keys ? item.toUpper() : item;
}

void LessonPage::ask()
{
    m_entry.clear();
    m_hinted = false;
    m_item = m_run ? m_run->current() : QString();
    m_typed->clear();
    // The root's picture is used only when the context supplies a picture callback; otherwise the
    // card shows the root's name as text.
    if (m_lesson.kind == LessonKind::Roots && context().rootPicture && !m_item.isEmpty()) {
        const RootCell cell = RootCell::fromId(m_item);
        m_card->setPixmap(context().rootPicture(cell.key, cell.column));
    } else {
        m_card->setText(itemName(m_item));
    }
    // The clock starts when the item is shown, so the answer time covers reading it as well as
    // typing.
    m_clock.start();
}

QString LessonPage::result() const { return m_result->text(); }
QString LessonPage::explanation() const { return m_explanation->text(); }

QStringList LessonPage::codesOf(const QString &item)
{
    // Phrase codes come only from the phrase table; without one the list is empty and CheckCode
    // has no code to accept.
    if (m_lesson.kind == LessonKind::Phrases)
        return m_phrases ? m_phrases->codesOf(item) : QStringList();
    return CharacterCodes(*context().data, item);
}

bool LessonPage::handleKey(QKeyEvent *event)
{
    if (!m_run || m_item.isEmpty())
        return false;
    const int k = event->key();
    // Shift only changes a letter's case: it is the same key in every drill.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    if (isRecall(m_lesson.kind)) {
        if (k == Qt::Key_Question || k == Qt::Key_Slash) {
            // The hint uncovers the roots once per item and counts once; in key lessons ? and /
            // are swallowed and do nothing.
            if (m_lesson.kind == LessonKind::Roots && !m_hinted) {
                m_hinted = true;
                ++m_hints;
                context().hideRoots(false);
            }
            return true;
        }
        if (k == Qt::Key_Escape) {
            answer(false, QString());
            return true;
        }
        if (k >= Qt::Key_A && k <= Qt::Key_Z) {
            const QChar pressed(u'a' + (k - Qt::Key_A));
            // A root item's key comes from its cell id; a key item is the letter itself.
            const QChar key = m_lesson.kind == LessonKind::Roots ? RootCell::fromId(m_item).key : m_item.front();
            // After a hint even the right key counts as a miss.
            answer(pressed == key && !m_hinted, QString(pressed));
            return true;
        }
        return false;
    }
    switch (m_entry.key(k, event->text())) {
    case CodeEntry::Result::Ignored:
        // Backspace and Space are reported handled even when the entry ignores them, so they do
        // not reach other widgets.
        return k == Qt::Key_Backspace || k == Qt::Key_Space;
    case CodeEntry::Result::Edited:
        m_typed->setText(m_entry.typed());
        return true;
    case CodeEntry::Result::Submitted: {
        // The typed code is checked against every code of the item, as codesOf gives them.
        const CodeVerdict verdict = CheckCode(m_item, m_entry.typed(), codesOf(m_item));
        answer(verdict.right, m_entry.typed());
        return true;
    }
    case CodeEntry::Result::Skipped:
        answer(false, QString());
        return true;
    }
    return false;
}

QString LessonPage::ExplanationHtml(const MissExplanation &m)
{
    QString typed;
    for (qsizetype i = 0; i < m.typed.size(); ++i) {
        const QString letter = QString(m.typed[i]).toHtmlEscaped();
        // Only the letter at wrongAt is marked in red, underlined and bold; a wrongAt outside the
        // typed letters marks none.
        typed += i == m.wrongAt ? QStringLiteral("<span style='color:#c8281e'><u><b>%1</b></u></span>").arg(letter) : letter;
    }
    QString html = m.splitLine().toHtmlEscaped() + QStringLiteral("<br>") + m.codeLine().toHtmlEscaped();
    if (!m.typed.isEmpty())
        html += QStringLiteral(" · 你打的 ") + typed;
    return html;
}

void LessonPage::answer(bool right, const QString &given)
{
    // An answer time is capped at kLongestAnswerMs, and is 0 when the clock was never started.
    const qint64 ms = m_clock.isValid() ? std::min(m_clock.elapsed(), kLongestAnswerMs) : 0;
    const QString item = m_item;
    const QString name = itemName(item);
    // Keys: the letters given, and Space or the fourth letter that submitted them.
    m_run->answer(right, ms, int(given.size()) + (isRecall(m_lesson.kind) ? 0 : 1), m_entry.backspaces());
    const QString time = QStringLiteral("%1 秒").arg(double(ms) / 1000.0, 0, 'f', 1);
    QPalette pal = m_result->palette();
    pal.setColor(QPalette::WindowText, right ? kRight : kWrong);
    m_result->setPalette(pal);
    m_explanation->clear();
    context().lightKeys(QString());
    if (isRecall(m_lesson.kind)) {
        const QChar key = m_lesson.kind == LessonKind::Roots ? RootCell::fromId(item).key : item.front();
        const QString where = QStringLiteral("%1 在 %2 键").arg(name, QString(key.toUpper()));
        if (right) {
            m_result->setText(QStringLiteral("✓ %1 · %2").arg(where, time));
            if (m_lesson.kind == LessonKind::Roots)
                context().hideRoots(true);
        } else {
            // The missed item named in its own line, not beside the next one.
            m_result->setText(QStringLiteral("✗ %1，%2")
                                  .arg(where, given.isEmpty() ? QStringLiteral("跳过")
                                              : m_hinted && given.front() == key ? QStringLiteral("看了提示")
                                                                               : QStringLiteral("你按了 ") + given.toUpper()));
            // A missed root shows its key's verse and uncovers the roots; the key itself is lit in
            // either lesson kind.
            if (m_lesson.kind == LessonKind::Roots) {
                m_explanation->setText((key.toUpper() + QStringLiteral("：") + KeyVerse(key)).toHtmlEscaped());
                context().hideRoots(false);
            }
            context().lightKeys(QString(key));
        }
    } else {
        const QStringList codes = codesOf(item);
        if (right) {
            m_result->setText(QStringLiteral("✓ %1 %2 · %3").arg(item, codes.join(u' '), time));
        } else {
            m_result->setText(QStringLiteral("✗ %1 %2 · %3").arg(item, codes.join(u' '), given.isEmpty() ? QStringLiteral("跳过") : QStringLiteral("你打了 ") + given));
            QStringList parts;
            QString shown = item;
            // A phrase miss first shows each character's full code and the phrase code the rule
            // builds from them, then explains only the first character.
            if (m_lesson.kind == LessonKind::Phrases) {
                // The phrase rule, letter by letter, and the first character explained.
                QStringList fulls;
                for (const QString &c : SplitCharacters(item))
                    fulls << ExplainMiss(*context().data, m_legend, c, QString()).fullCode;
                parts << QStringLiteral("规则：%1 → %2").arg(fulls.join(u' '), PhraseRuleCode(fulls)).toHtmlEscaped();
                shown = SplitCharacters(item).value(0);
            }
            const MissExplanation miss = ExplainMiss(*context().data, m_legend, shown,
                                                     m_lesson.kind == LessonKind::Phrases ? QString() : given);
            parts << ExplanationHtml(miss);
            m_explanation->setText(parts.join(QStringLiteral("<br>")));
            // The analysis area shows the explained character, and the keys of its full code are
            // lit.
            context().showCharacter(shown);
            context().lightKeys(miss.fullCode);
        }
    }
    m_figures->setText(QStringLiteral("本次 ") + SittingFigures(m_run->sitting(), isRecall(m_lesson.kind) ? QStringLiteral("键") : QStringLiteral("字"))
                       + (m_hints ? QStringLiteral(" · 提示 %1 次").arg(m_hints) : QString()));
    // takeTrouble hands over any message once; an empty one is not said.
    if (const QString trouble = m_run->takeTrouble(); !trouble.isEmpty())
        context().say(trouble);
    // The pass is read after the answer is recorded, and the sitting goes on after passing: ask is
    // always called next.
    const bool passedNow = m_run->passed();
    showHeader();
    if (passedNow)
        context().say(QStringLiteral("本课已通过！回到“课程”选下一课，或继续巩固。"));
    ask();
}

} // namespace zu
