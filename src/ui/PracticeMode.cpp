// The way into practice: a button in the foot row and F2 open the practice
// window, or raise it when it is open already. The window is made the first
// time, and kept (hidden) when closed, so that it opens at once afterwards.
#include "ui/MainWindow.h"

#include "ui/Palette.h"
#include "ui/Twips.h"
#include "ui/practice/PracticeWindow.h"

#include <QPushButton>
#include <QShortcut>

namespace zu {

namespace {
constexpr auto kPracticeKey = Qt::Key_F2;
}

void MainWindow::BuildPractice()
{
    // The button lies in the foot row, between the two credits.
    PracticeButton = new QPushButton(QStringLiteral("五笔练习"), this);
    PracticeButton->setGeometry(twipsRect(5880, 7800, 1200, 360));
    PracticeButton->setFont(SongFont(9));
    PracticeButton->setFocusPolicy(Qt::NoFocus);
    PracticeButton->setCursor(Qt::PointingHandCursor);
    PracticeButton->setToolTip(QStringLiteral("打开练习窗口：课程、字根练习、单字练习、跟打和进度（F2）"));
    connect(PracticeButton, &QPushButton::clicked, this, [this] { OpenPractice(); });
    auto *key = new QShortcut(QKeySequence(kPracticeKey), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { OpenPractice(); });
}

void MainWindow::OpenPractice()
{
    if (!practiceWindow)
        practiceWindow = new PracticeWindow(programData, strings, settings, progressFile, typeAlongFile, this);
    practiceWindow->open();
}

} // namespace zu
