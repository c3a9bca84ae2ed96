/*
 * Plays back how a character is written, stroke by stroke. A square stage paints the current
 * frame, a fixed-width side panel paints root cards, a keyboard and the code as far as it is read,
 * a note line explains the step, and buttons or keys drive it all. The widget holds an optional
 * WritingPlayer; when there is none, the stage shows a notice instead. Every action (button, key
 * or timer tick) calls the player and then refresh(). refresh() points the painted children at the
 * player, rewrites the note and the play button, and starts or stops the 16 ms timer to match
 * whether the player is playing. report() turns the events the player returns into signals.
 */
#include "ui/writing/WritingPlayerWidget.h"

#include "writing/FramePainter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zu {
namespace {

// A frame every 16 ms: 60 a second.
constexpr int kFrameMs = 16;

// Families are listed in order of preference for CJK glyphs, and the pixel size is truncated to an
// int, so 12.5 becomes 12.
QFont uiFont(double pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK")});
    f.setPixelSize(int(pixels));
    f.setBold(bold);
    return f;
}

// The zone stroke a key stands for: 一 for a..g, 丨 for h..m, 丿 for q..t,
// 丶 for y u i o p, 乙 for x c v b n.
QString zoneStroke(QChar key)
{
    // Each string is one zone, and its index picks the stroke in the string below: 'q' is found in
    // "trewq" at index 2, giving 丿. A key in no zone, such as 'z', gives an empty string.
    const QString zones[5] = {QStringLiteral("gfdsa"), QStringLiteral("hjklm"), QStringLiteral("trewq"),
                              QStringLiteral("yuiop"), QStringLiteral("nbvcx")};
    const QString strokes = QStringLiteral("一丨丿丶乙");
    for (int z = 0; z < 5; ++z)
        if (zones[z].contains(key))
            return strokes.mid(z, 1);
    return {};
}

} // namespace

// The character as it is being written.
class WritingStage : public QWidget {
public:
    explicit WritingStage(QWidget *parent) : QWidget(parent)
    {
        setMinimumSize(200, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    const WritingPlayer *player = nullptr;
    QString notice;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The drawing box is the largest centred square: a 300×200 widget gives side 200 and a box
        // starting at x = 50.
        const double side = std::min(width(), height());
        const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
        if (player) {
            paintWritingFrame(p, box, player->plan(), player->frame());
            return;
        }
        // Without a player, a white square carries the notice in red, wrapped inside a 12 px
        // margin.
        p.fillRect(box, Qt::white);
        p.setPen(QColor(192, 0, 0));
        p.setFont(uiFont(15));
        p.drawText(box.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, notice);
    }
};

// Beside the character: the root cards, the keyboard and the code.
class WritingInfo : public QWidget {
public:
    explicit WritingInfo(QWidget *parent) : QWidget(parent) { setFixedWidth(kWidth); }
    const WritingPlayer *player = nullptr;
    static constexpr int kWidth = 236;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!player)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const WritingPlan &plan = player->plan();
        const QList<int> read = player->rootsRead();
        const bool identification = player->frame().identification;

        p.setPen(QColor(90, 96, 104));
        p.setFont(uiFont(13));
        // The 字根 heading is drawn only when the character has a split; otherwise the cards row has
        // no title.
        p.drawText(QRect(0, 0, kWidth, 18), Qt::AlignLeft, plan.hasSplit() ? QStringLiteral("字根") : QString());
        const auto &roots = plan.glyph.roots;
        // Cards share the panel width with a 4 px gap and are capped at 56 px: 4 roots give 236/4
        // − 4 = 55, and 3 roots give 78 − 4 = 74, capped to 56. max(1, …) keeps an empty root list
        // from dividing by zero.
        const int cardWidth = std::min(56, int(kWidth / std::max<qsizetype>(1, roots.size())) - 4);
        for (int r = 0; r < roots.size(); ++r) {
            const QRectF card(r * (cardWidth + 4), 22, cardWidth, 66);
            const QColor colour = strokeColour(plan.colourOfRoot(r));
            // A root that has been read is lit: a translucent fill of its colour (alpha 40) and a
            // 2 px border. An unread root is opaque light grey.
            const bool lit = read.contains(r);
            QColor fill = lit ? colour : QColor(245, 245, 245);
            fill.setAlpha(lit ? 40 : 255);
            p.setPen(QPen(lit ? colour : QColor(210, 210, 210), lit ? 2 : 1));
            p.setBrush(fill);
            p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 5, 5);
            p.setPen(lit ? colour : QColor(190, 190, 190));
            p.setFont(uiFont(std::min(28.0, 0.6 * cardWidth)));
            p.drawText(card.adjusted(0, 2, 0, -22), Qt::AlignCenter, roots[r].text);
            // The key letter is bold only for a coded root; an uncoded root shows 不取码 in place of
            // a key.
            p.setFont(uiFont(std::min(12.0, cardWidth / 3.2), roots[r].coded));
            p.drawText(card.adjusted(0, 44, 0, -2), Qt::AlignCenter,
                       roots[r].coded ? QString(roots[r].key.toUpper()) : QStringLiteral("不取码"));
        }

        // The keyboard: every key that a read root sits on, in that root's colour.
        std::array<QColor, 26> keyColour{};
        // Default QColors are invalid, which marks an unlit key. Indexing by key − 'a' relies on
        // the key being a lowercase letter a–z. The identification key is set after the roots, so
        // its flash colour wins on a shared key.
        for (int r : read)
            if (roots[r].coded)
                keyColour[size_t(roots[r].key.unicode() - u'a')] = strokeColour(plan.colourOfRoot(r));
        if (identification)
            keyColour[size_t(plan.glyph.identificationKey.unicode() - u'a')] = kFlashColour;
        const QStringList rows{QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
        const double key = 21, gap = 2.4;
        for (int row = 0; row < rows.size(); ++row)
            for (int i = 0; i < rows[row].size(); ++i) {
                const QChar k = rows[row][i];
                // Each row is shifted right by half a key per row (0, 10.5 and 21 px), like a
                // staggered keyboard.
                const QRectF face(row * key / 2 + i * (key + gap), 104 + row * (key + gap), key, key);
                const QColor c = keyColour[size_t(k.unicode() - u'a')];
                p.setPen(QColor(180, 186, 194));
                p.setBrush(c.isValid() ? c : QColor(250, 250, 250));
                p.drawRoundedRect(face, 3, 3);
                // Lit keys get white letters. Unlit 'z', which is in no zone, is drawn lighter
                // than the other unlit keys.
                p.setPen(c.isValid() ? Qt::white : (k == u'z' ? QColor(200, 200, 200) : QColor(70, 70, 70)));
                p.setFont(uiFont(12, c.isValid()));
                p.drawText(face, Qt::AlignCenter, QString(k.toUpper()));
            }

        // The code as far as it is written.
        p.setPen(QColor(90, 96, 104));
        p.setFont(uiFont(13));
        p.drawText(QRect(0, 182, kWidth, 18), Qt::AlignLeft, QStringLiteral("编码"));
        const QString code = player->code();
        p.setFont(uiFont(30, true));
        // Code letters fill 30 px slots in completion order. Only completions that have a letter
        // and whose root has been read take a slot. The identification key then takes the next
        // free slot.
        int letter = 0;
        for (const RootCompletion &c : plan.completions)
            if (!c.letter.isNull() && read.contains(c.root)) {
                p.setPen(strokeColour(c.colour));
                p.drawText(QRect(letter++ * 30, 200, 30, 40), Qt::AlignCenter, QString(c.letter));
            }
        if (identification) {
            p.setPen(kFlashColour);
            p.drawText(QRect(letter * 30, 200, 30, 40), Qt::AlignCenter, QString(plan.glyph.identificationKey));
        }
        // When the dictionary code differs from the code the split rules give, both are shown in
        // red below the code.
        if (plan.glyph.codeException) {
            p.setPen(QColor(160, 0, 0));
            p.setFont(uiFont(12));
            p.drawText(QRect(0, 244, kWidth, 36), Qt::AlignLeft | Qt::TextWordWrap,
                       QStringLiteral("编码例外：词典编码为 %1，拆分按规则所得为 %2")
                           .arg(plan.glyph.dictionaryCode, plan.glyph.splitCode));
        }
    }
};

WritingPlayerWidget::WritingPlayerWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_stage = new WritingStage(this);
    m_info = new WritingInfo(this);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setFont(uiFont(14));
    m_note->setMinimumHeight(44);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Buttons take no focus, so key presses keep reaching this widget's keyPressEvent for the
    // shortcuts named in the tooltips.
    auto button = [this](const QString &text, const QString &tip, auto slot) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(44);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    auto *controls = new QHBoxLayout;
    controls->addWidget(button(QStringLiteral("◀ 上一笔"), QStringLiteral("后退一笔（←）"), [this] { stepBack(); }));
    m_playButton = button(QStringLiteral("暂停"), QStringLiteral("播放 / 暂停（空格）"), [this] { togglePlaying(); });
    controls->addWidget(m_playButton);
    controls->addWidget(button(QStringLiteral("下一笔 ▶"), QStringLiteral("前进一笔（→）"), [this] { stepForward(); }));
    controls->addWidget(button(QStringLiteral("重播"), QStringLiteral("从头再写（Home）"), [this] { replay(); }));
    controls->addStretch();
    auto *paces = new QButtonGroup(this);
    const QString names[3] = {QStringLiteral("慢"), QStringLiteral("中"), QStringLiteral("快")};
    // Pace buttons are indexed by WritingPace's integer value, 0 to 2, so setPace can check the
    // matching button. The QButtonGroup keeps only one of them checked.
    for (int i = 0; i < 3; ++i) {
        m_paceButtons[size_t(i)] = button(names[i], QStringLiteral("速度（↑ 快 ↓ 慢）"),
                                          [this, i] { setPace(WritingPace(i)); });
        m_paceButtons[size_t(i)]->setCheckable(true);
        m_paceButtons[size_t(i)]->setMinimumWidth(30);
        paces->addButton(m_paceButtons[size_t(i)]);
        controls->addWidget(m_paceButtons[size_t(i)]);
    }
    m_paceButtons[1]->setChecked(true);

    auto *top = new QHBoxLayout;
    top->addWidget(m_stage, 1);
    top->addWidget(m_info);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(m_note);
    layout->addLayout(controls);

    // The timer is only created here; refresh() starts it once the player is playing.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
}

WritingPlayerWidget::~WritingPlayerWidget() = default;

void WritingPlayerWidget::setCharacter(const CharacterStrokes &strokes, bool autoPlay)
{
    // The pace of the previous player is carried over to the new character. emplace replaces any
    // earlier player, and the notice is cleared so it cannot reappear later.
    const WritingPace pace = m_player ? m_player->pace() : WritingPace::Normal;
    m_player.emplace(planWriting(strokes), pace);
    m_notice.clear();
    if (autoPlay)
        m_player->play();
    refresh();
}

bool WritingPlayerWidget::showCharacter(const StrokeFile &file, const QString &c, bool autoPlay)
{
    // Only the first code point of c is used. An empty string gives 0 through value(0).
    const char32_t code = c.toUcs4().value(0);
    const QStringList name{QLatin1String(StrokeFile::fileName)};
    // A problem with the whole file is reported before any lookup, so a damaged file never reads
    // as a missing character.
    if (const auto problem = file.problem()) {
        showNotice(dataProblemLine(*problem, name));
        return false;
    }
    if (const std::optional<CharacterStrokes> strokes = file.character(code)) {
        setCharacter(*strokes, autoPlay);
        return true;
    }
    // A record that is there but does not add up is as damaged as a broken header.
    showNotice(file.contains(code) ? dataProblemLine(DataFileProblem::Damaged, name)
                                   : QStringLiteral("「%1」没有笔顺数据").arg(c));
    return false;
}

void WritingPlayerWidget::showNotice(const QString &notice)
{
    // Dropping the player makes the stage paint the notice and makes refresh() stop the timer.
    m_player.reset();
    m_notice = notice;
    refresh();
}

void WritingPlayerWidget::setPace(WritingPace pace)
{
    // Checking the button here keeps the pace buttons in step when the pace is changed from the
    // arrow keys.
    m_paceButtons[size_t(pace)]->setChecked(true);
    if (m_player)
        m_player->setPace(pace);
    refresh();
}

void WritingPlayerWidget::togglePlaying()
{
    if (m_player)
        m_player->togglePlaying();
    refresh();
}

void WritingPlayerWidget::replay()
{
    if (m_player)
        m_player->replay();
    refresh();
}

void WritingPlayerWidget::stepForward()
{
    if (m_player)
        report(m_player->stepForward());
    refresh();
}

void WritingPlayerWidget::stepBack()
{
    if (m_player)
        m_player->stepBack();
    refresh();
}

void WritingPlayerWidget::tick()
{
    if (!m_player)
        return;
    // restart() returns the milliseconds since the previous tick, or since refresh() started the
    // clock. The player therefore advances by real elapsed time, not by an assumed 16 ms.
    report(m_player->advance(double(m_clock.restart())));
    refresh();
}

void WritingPlayerWidget::report(const QList<WritingEvent> &events)
{
    for (const WritingEvent &e : events) {
        switch (e.kind) {
        case WritingEvent::RootRead: emit rootRead(e.root, e.letter); break;
        case WritingEvent::Identification: emit identificationShown(e.letter); break;
        case WritingEvent::Finished: emit finished(); break;
        }
    }
}

// The note is chosen by precedence: the notice when there is no player, a character without a
// split, the identification step, an out-of-order stroke, the roots read at this stroke, a root
// that must wait, the finished summary, and finally a stroke count.
QString WritingPlayerWidget::noteText() const
{
    if (!m_player)
        return m_notice;
    const WritingPlan &plan = m_player->plan();
    const CharacterStrokes &g = plan.glyph;
    const WritingFrame f = m_player->frame();
    const QString ch = QString::fromUcs4(&g.character, 1);
    if (!plan.hasSplit())
        return QStringLiteral("%1：共 %2 笔（此字没有五笔拆分）").arg(ch).arg(plan.strokeCount());
    if (f.identification)
        return QStringLiteral("末笔识别码：末笔「%1」，%2 → %3").arg(zoneStroke(g.identificationKey), shapeName(g.shape),
                                                                  QString(g.identificationKey.toUpper()));
    // The stroke under way, or the one just drawn.
    const int s = f.current >= 0 ? f.current : f.strokesDone - 1;
    if (s >= 0 && plan.outOfOrder[s]) {
        const StrokeRoot &root = g.roots[g.strokes[s].root];
        return (plan.writtenLate(s) ? QStringLiteral("第 %1 笔属于「%2」：拆分时它排在前面，书写时后写")
                                    : QStringLiteral("第 %1 笔属于「%2」：书写时先写，拆分时排在后面"))
            .arg(s + 1)
            .arg(root.text);
    }
    QStringList read;
    // Once finished, the loop is skipped so the full split summary is shown instead.
    for (qsizetype i = 0; i < plan.completions.size() && !f.finished; ++i) {
        const RootCompletion &c = plan.completions[i];
        const StrokeRoot &root = g.roots[c.root];
        if (c.stroke == s)
            read << (root.coded ? QStringLiteral("字根「%1」→ %2").arg(root.text, QString(root.key.toUpper()))
                                : QStringLiteral("字根「%1」居中间，不取码").arg(root.text));
        else if (c.written == s && c.stroke > s && i > 0)
            return QStringLiteral("「%1」写完了，但拆分时排在「%2」之后，等它写完再取码")
                .arg(root.text, g.roots[plan.completions[i - 1].root].text);
    }
    if (!read.isEmpty())
        return read.join(QStringLiteral("；"));
    if (f.finished) {
        QStringList names;
        for (const StrokeRoot &r : g.roots)
            names << r.text;
        return QStringLiteral("%1 = %2 → %3").arg(ch, names.join(u' '), g.splitCode);
    }
    return QStringLiteral("第 %1 笔，共 %2 笔").arg(std::max(1, s + 1)).arg(plan.strokeCount());
}

void WritingPlayerWidget::refresh()
{
    const WritingPlayer *p = m_player ? &*m_player : nullptr;
    m_stage->player = p;
    m_stage->notice = m_notice;
    m_info->player = p;
    m_note->setText(noteText());
    const bool playing = p && p->isPlaying();
    m_playButton->setText(playing ? QStringLiteral("暂停") : QStringLiteral("播放"));
    // The clock starts together with the timer, so the first tick measures from now. A running
    // timer is left alone so that its clock is not reset.
    if (playing && !m_timer->isActive()) {
        m_clock.start();
        m_timer->start();
    } else if (!playing) {
        m_timer->stop();
    }
    m_stage->update();
    m_info->update();
}

void WritingPlayerWidget::keyPressEvent(QKeyEvent *event)
{
    // With no player, the arrows step from the Normal pace. Up and Down clamp the pace to 0–2, so
    // Up at the fastest pace stays fastest.
    const WritingPace pace = m_player ? m_player->pace() : WritingPace::Normal;
    switch (event->key()) {
    case Qt::Key_Space: togglePlaying(); break;
    case Qt::Key_Right: stepForward(); break;
    case Qt::Key_Left: stepBack(); break;
    case Qt::Key_Home: replay(); break;
    case Qt::Key_Up: setPace(WritingPace(std::min(2, int(pace) + 1))); break;
    case Qt::Key_Down: setPace(WritingPace(std::max(0, int(pace) - 1))); break;
    // Keys not handled here go to QWidget and are left unaccepted, so a parent may still act on
    // them.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

} // namespace zu
