#pragma once
// The typing pad's text box. Picked characters are appended to the pad's last
// line, and a paragraph is laid out again as a whole whenever it changes: so
// that an append stays quick however long the line grows, a long line is held
// as several paragraphs (blocks) of about kBlockChars characters, each one
// ending exactly where the box wraps the line anyway, so that the display is
// the same. Such a block ends in a soft break (user state kSoftBreak), which
// is not part of the pad's text: padText() and copying leave it out, and a
// line end the user types stays a line end.
#include <QPlainTextEdit>

namespace zu {

class PadEdit : public QPlainTextEdit {
public:
    static constexpr int kSoftBreak = 1;
    static constexpr int kBlockChars = 1000;

    explicit PadEdit(QWidget *parent);

    // The text as the user wrote it: blocks joined by line ends, soft breaks
    // left out. Characters from..to of the document when given.
    QString padText() const;
    QString padText(int from, int to) const;

    // Appends text at the end of the pad (wherever the pad's own cursor is).
    // A long last line gets a soft break first, at the wrap point before the
    // text; a line that grew long some other way (pasted, restored) is broken
    // at its wrap points once.
    void appendAtEnd(const QString &text);

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Whether text appended to block would start a new wrapped line.
    bool wrapsBefore(const QTextBlock &block, const QString &text) const;
    void breakLongBlock(const QTextBlock &block);
};

} // namespace zu
