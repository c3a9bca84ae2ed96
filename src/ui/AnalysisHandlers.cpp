// The character analysis that runs whenever the query box changes: one
// character is kept and its search link, readings and code are shown.
#include "ui/MainWindow.h"

#include "data/CharLists.h"

#include <QLineEdit>

namespace zu {

void MainWindow::Text1_Change()
{
    // One character: setting the shorter text runs this handler again at once.
    if (Text1->text().size() > 1)
        Text1->setText(Text1->text().left(1));
    Text1->setCursorPosition(0);
    const QString c = Text1->text();
    if (c.isEmpty())
        return;

    Label3->setText(QStringLiteral("搜索“") + c + QStringLiteral("”字"));

    // Up to five readings, in the order of their lines in the table.
    const QString &table = programData.readingTable;
    qsizetype g = table.indexOf(c);
    if (g >= 0) {
        QStringList readings;
        while (g >= 0 && readings.size() < 5) {
            const qsizetype start = g + 1;
            qsizetype end = table.indexOf(QStringLiteral("\r\n"), start);
            if (end < 0)
                end = table.size();
            readings << table.mid(start, end - start);
            g = table.indexOf(c, g + 1);
        }
        Label7->setText(readings.join(' '));
    }

    for (int k = 0; k < 4; ++k) {
        Image7[k]->hide();
        Line6[k]->hide();
    }

    charIndex = programData.lists.CodeOrderIndex(c);
    if (!isCharIndex(charIndex)) {
        charIndex = -1; // a lone CR or LF hits the list's line end, not a character
        Label8->setText(QStringLiteral("无"));
        Picture4->clear();
        return;
    }

    // The shortest code of one to four letters; between equal lengths the later
    // field wins.
    const CharRecord &record = programData.files.charRecords[size_t(charIndex)];
    QString code;
    for (int length = 4; length >= 1; --length)
        for (const QString *field : {&record.code1, &record.code2, &record.code3})
            if (field->size() == length)
                code = *field;
    Label8->setText(code);
}

} // namespace zu
