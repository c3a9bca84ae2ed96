/*
 * Runs the split drill: activated() builds the lesson once from the commonest characters, a
 * LessonRun picks each item, and ask() turns the current item's explanation into SplitSteps held
 * in a SplitEntry. handleKey feeds letters to that entry, updates the card, step and rule labels
 * and drives the shared context's key lights and root strip. Finishing an item answers the run
 * with its time and key count, then asks the next.
 */
#include "ui/practice/SplitDrillPage.h"

#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "practice/DrillItems.h"
#include "ui/Palette.h"
#include "ui/practice/PracticeDrills.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace zu {

using namespace practice;

SplitDrillPage::SplitDrillPage(QWidget *parent) : DrillPage(parent)
{
    // The card spans rows 0 to 2 of the first column, the figures run across both columns on row
    // 3, and row 2 stretches so the rule text has room.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 4, 10, 2);
    auto *prompt = new QLabel(QStringLiteral("按顺序打出它的每个字根所在的键，最后打识别码"), this);
    prompt->setFont(SongFont(10.5));
    m_card = new QLabel(this);
    m_card->setFont(SongFont(30, true));
    m_card->setFixedSize(72, 72);
    m_card->setAlignment(Qt::AlignCenter);
    m_card->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(200, 211, 222); border-radius: 4px;"));
    m_steps = new QLabel(this);
    m_steps->setFont(SongFont(14));
    m_steps->setTextFormat(Qt::RichText);
    m_rule = new QLabel(this);
    m_rule->setFont(SongFont(10.5));
    m_rule->setWordWrap(true);
    m_figures = new QLabel(this);
    m_figures->setFont(SongFont(9));
    grid->addWidget(m_card, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(prompt, 0, 1);
    grid->addWidget(m_steps, 1, 1);
    grid->addWidget(m_rule, 2, 1);
    grid->addWidget(m_figures, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

void SplitDrillPage::activated()
{
    const ProgramData *data = context().data;
    // Without program data no run is made, so handleKey ignores every key.
    if (!data)
        return;
    // The item list is built only on the first activation; later activations reuse it with a new
    // LessonRun.
    if (m_lesson.items.isEmpty()) {
        const QString strokes = context().strings ? context().strings->strokeTable() : QString();
        // Characters are walked in frequency order, keeping those whose split has at least three
        // steps, until kCharacters are kept.
        for (const QString &c : FrequencyOrder(strokes, data->lists)) {
            if (SplitSteps(ExplainMiss(*data, context().rootLegend, c, QString())).size() >= 3)
                m_lesson.items << c; // two roots or more, and what follows them
            if (m_lesson.items.size() == kCharacters)
                break;
        }
        m_lesson.kind = LessonKind::Splits;
        m_lesson.targetMs = TargetTimes().phraseMs;
    }
    ProgressStore *store = context().store;
    // A new run on every activation, seeded with the store's timed answers when there is a store
    // and with an empty history otherwise.
    m_run = std::make_unique<LessonRun>(m_lesson, store, store ? store->timedAnswers() : AnswerHistory(), DrillSeed());
    m_figures->clear();
    ask();
}

void SplitDrillPage::deactivated()
{
    // Clearing the lit key and dropping the run makes handleKey decline keys until the next
    // activation.
    context().lightKeys(QString());
    m_run.reset();
}

void SplitDrillPage::ask()
{
    m_item = m_run ? m_run->current() : QString();
    // An empty item, when there is no run or it has nothing current, gives an entry with no steps.
    m_entry = SplitEntry(m_item.isEmpty() ? QList<SplitStep>()
                                          : SplitSteps(ExplainMiss(*context().data, context().rootLegend, m_item, QString())));
    m_card->setText(m_item);
    m_rule->clear();
    showSteps();
    // The clock restarts per item, so answer times run from when the character is shown.
    m_clock.start();
}

QString SplitDrillPage::stepsText() const { return m_steps->text(); }

void SplitDrillPage::showSteps()
{
    // Done steps green with their key, the current one an underlined blank.
    QStringList parts;
    for (int i = 0; i < m_entry.steps().size(); ++i) {
        const SplitStep &s = m_entry.steps()[i];
        if (i < m_entry.done())
            parts << QStringLiteral("<span style='color:#008c3c'>%1 %2</span>")
                         .arg(s.name.toHtmlEscaped(), QString(s.key.toUpper()));
        else
            parts << (i == m_entry.done() ? QStringLiteral("<u>　？</u>") : QStringLiteral("　·"));
    }
    m_steps->setText(parts.join(QStringLiteral(" + ")));
    // Below, only the roots typed so far: their copies on the strip, their lines.
    if (!m_item.isEmpty() && context().showCharacterSteps)
        context().showCharacterSteps(m_item, m_entry.done());
}

bool SplitDrillPage::handleKey(QKeyEvent *event)
{
    // Only Shift and keypad modifiers pass; a key with Ctrl or Alt is left to other handlers.
    if (!m_run || m_item.isEmpty() || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const int k = event->key();
    if (k == Qt::Key_Escape) { // gives up the item: a miss, the split shown
        // The time is capped at kLongestAnswerMs so an item left idle does not inflate the answer
        // time.
        m_run->answer(false, std::min(m_clock.elapsed(), kLongestAnswerMs));
        ask();
        return true;
    }
    if (k < Qt::Key_A || k > Qt::Key_Z)
        return false;
    // Qt's key codes for A to Z are consecutive, so the offset from Key_A gives the lower-case
    // letter whether or not Shift is held.
    const QChar letter(u'a' + (k - Qt::Key_A));
    // Taken before key(), because a right letter advances done() and the step just typed is needed
    // after the switch.
    const int step = m_entry.done();
    switch (m_entry.key(letter)) {
    case SplitEntry::Result::Ignored:
        return true;
    case SplitEntry::Result::Wrong: {
        // A wrong letter leaves the step where it is; the message names the expected key, adds the
        // rule when the step is the identification code, and lights that key.
        const SplitStep &s = m_entry.steps()[step];
        m_rule->setText(QStringLiteral("✗ 你按了 %1：%2 在 %3 键%4")
                            .arg(letter.toUpper())
                            .arg(s.identification ? QStringLiteral("识别码") : s.name)
                            .arg(s.key.toUpper())
                            .arg(s.identification ? QStringLiteral("（%1）").arg(s.reason) : QString()));
        context().lightKeys(QString(s.key));
        return true;
    }
    case SplitEntry::Result::Right:
    case SplitEntry::Result::Done:
        break;
    }
    const SplitStep &s = m_entry.steps()[step];
    // A right letter clears any key lit by an earlier wrong press.
    context().lightKeys(QString());
    m_rule->setText(s.identification ? QStringLiteral("识别码 %1：%2").arg(s.key.toUpper()).arg(s.reason) : QString());
    showSteps();
    if (m_entry.finished()) {
        // Right only with no mistakes; the key count is steps plus wrong presses, e.g. four steps
        // with one wrong letter gives 5.
        m_run->answer(m_entry.mistakes() == 0, std::min(m_clock.elapsed(), kLongestAnswerMs),
                      int(m_entry.steps().size()) + m_entry.mistakes());
        m_figures->setText(QStringLiteral("本次 ") + SittingFigures(m_run->sitting(), QStringLiteral("字")));
        // Copied because ask() replaces m_item and redraws the strip for the new character; the
        // call after it puts the finished split back.
        const QString done = m_item;
        ask();
        // The finished split stays below until the next key.
        context().showCharacterSteps(done, -1);
    }
    return true;
}

} // namespace zu
