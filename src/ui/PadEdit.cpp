/*
 * Maintains the soft-break marks on the pad's blocks. padText and copying join softly ended blocks
 * back into one line. appendAtEnd starts a new block at a wrap point when the last line is long.
 * breakLongBlock cuts an oversized block at its layout's line starts.
 */
#include "ui/PadEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace zu {

PadEdit::PadEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    // A line end typed or pasted inside a block that ends softly splits it:
    // the soft break belongs to the end of the last new block, the line ends
    // before it are the user's.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        // Only insertions can split a block, so pure deletions leave the marks as they are.
        if (added == 0)
            return;
        QTextBlock first = document()->findBlock(position);
        QTextBlock last = document()->findBlock(position + added);
        if (first == last || first.userState() != kSoftBreak || !last.isValid())
            return;
        first.setUserState(-1);
        last.setUserState(kSoftBreak);
    });
}

QString PadEdit::padText() const
{
    return padText(0, document()->characterCount() - 1);
}

QString PadEdit::padText(int from, int to) const
{
    QString out;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        const int end = b.position() + b.length() - 1; // the block's separator
        const int start = qMax(from, b.position());
        // Example: a block at position 10 with text "abc" has length 4 (the separator included),
        // so end is 13. With from 0 and to 20, it contributes all of "abc".
        out += QStringView(b.text()).mid(start - b.position(), qMin(to, end) - start);
        // No line end is added after the block that holds to, and none after a soft break, so
        // soft-broken pieces join back into one line.
        if (end < to && b.userState() != kSoftBreak)
            out += u'\n';
    }
    return out;
}

QMimeData *PadEdit::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    auto *data = new QMimeData;
    data->setText(padText(c.selectionStart(), c.selectionEnd()));
    return data;
}

bool PadEdit::wrapsBefore(const QTextBlock &block, const QString &text) const
{
    document()->documentLayout()->blockBoundingRect(block); // lays the block out if it is not yet
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return true;
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    // Example: if the last line uses 990 of a 1000 width and the text advances 20, then 1010 >
    // 1000, so the text would wrap.
    return line.naturalTextWidth() + QFontMetricsF(document()->defaultFont()).horizontalAdvance(text) > line.width();
}

void PadEdit::breakLongBlock(const QTextBlock &block)
{
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (!layout)
        return;
    const QString text = block.text();
    QStringList pieces;
    int from = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const int start = layout->lineAt(i).textStart();
        // A cut is made only at a line start at least kBlockChars past the previous cut, so each
        // piece but the last ends where the layout already wraps.
        if (start - from >= kBlockChars) {
            pieces << text.mid(from, start - from);
            from = start;
        }
    }
    if (pieces.isEmpty())
        return;
    pieces << text.mid(from);
    const int position = block.position();
    const int ending = block.userState();
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Joining with line ends makes insertText create one block per piece. The block's own ending
    // is passed to the last piece, and each earlier piece gets a soft break.
    c.insertText(pieces.join(u'\n'));
    QTextBlock b = document()->findBlock(position);
    for (qsizetype i = 0; i + 1 < pieces.size() && b.isValid(); ++i, b = b.next())
        b.setUserState(kSoftBreak);
    if (b.isValid())
        b.setUserState(ending);
}

void PadEdit::appendAtEnd(const QString &text)
{
    if (document()->lastBlock().length() - 1 > 2 * kBlockChars)
        breakLongBlock(document()->lastBlock());
    const QTextBlock last = document()->lastBlock();
    // A soft break is made only when the last block already holds kBlockChars characters and the
    // text would start a new wrapped line, so what is shown stays the same.
    const bool soft = last.length() - 1 >= kBlockChars && wrapsBefore(last, text);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // One edit block makes the new block and the text a single undo step.
    end.beginEditBlock();
    if (soft)
        end.insertBlock();
    end.insertText(text);
    end.endEditBlock();
    if (soft)
        document()->lastBlock().previous().setUserState(kSoftBreak);
}

} // namespace zu
