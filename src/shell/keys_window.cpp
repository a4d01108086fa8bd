/*
 * Builds the guide window: a margin-free layout holding one read-only text box that shows the
 * guide's lines joined by line breaks.
 */
#include "shell/keys_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/main_form.h"

namespace rw {

Tfkeys::Tfkeys(TForm1& form) : QWidget(&form, Qt::Tool) {
    setObjectName("fkeys");
    setWindowTitle("Keys Guide.");
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // With no wrapping, each padded line keeps its key and its action on one row.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const char* line : kKeysGuideLines)
        lines << line;
    Memo1->setPlainText(lines.join(u'\n'));
    layout->addWidget(Memo1);
}

}  // namespace rw
