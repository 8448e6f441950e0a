/*
 * Keeps at most one help window, held in a guarded pointer shared by the free functions. showHelp
 * creates the window on first use, reloads the document on each call and brings the window
 * forward. It then either scrolls to the contents or focuses the search field. The window deletes
 * itself when the user closes it, so the pointer turns null and the next showHelp makes a new one.
 * The state and search functions return defaults while no window exists.
 */
#include "help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "dialog.h"
#include "dialog_impl.h"
#include "latin1.h"

namespace qv::ui {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 520;
// A help document is a few pages of text; anything far larger is not one.
constexpr qint64 kMaxHelpFileSize = 4 * 1024 * 1024;

class HelpWindow final : public QWidget {
  public:
    HelpWindow() {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(kWindowWidth, kWindowHeight);
        auto* layout = new QVBoxLayout(this);
        auto* searchRow = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("&Search:"), this);
        search_ = new QLineEdit(this);
        label->setBuddy(search_);
        searchRow->addWidget(label);
        searchRow->addWidget(search_);
        layout->addLayout(searchRow);
        browser_ = new QTextBrowser(this);
        browser_->setOpenLinks(true);
        browser_->setOpenExternalLinks(false);
        layout->addWidget(browser_);
        QObject::connect(search_, &QLineEdit::returnPressed, [this] { findNext(); });
    }

    void load(const std::string& path) {
        path_ = path;
        QFile file(fileNameToQt(path));
        // A path is read only if it is a regular file of at most 4 MiB (4,194,304 bytes) that
        // opens. Anything else shows a message naming the path instead.
        found_ = QFileInfo(file).isFile() && file.size() <= kMaxHelpFileSize &&
                 file.open(QIODevice::ReadOnly);
        if (found_) {
            const QByteArray html = file.readAll();
            // The search path is the file's own folder, so images and links given relative to the
            // document resolve.
            browser_->setSearchPaths({QFileInfo(file).absolutePath()});
            browser_->setHtml(QString::fromUtf8(html));
            // Falls back to "Help" when the document has no title.
            setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                               : browser_->documentTitle());
        } else {
            setWindowTitle(QStringLiteral("Help"));
            browser_->setPlainText(QStringLiteral("The help file %1 cannot be found or read.")
                                       .arg(fileNameToQt(path)));
        }
    }

    void showIndex() {
        // The cursor is put at the start first, so the view begins at the top when the document
        // has no "contents" anchor.
        browser_->moveCursor(QTextCursor::Start);
        browser_->scrollToAnchor(QStringLiteral("contents"));
        browser_->setFocus();
    }

    void showSearch() {
        search_->setFocus();
        search_->selectAll();
    }

    bool findNext() {
        const QString text = search_->text();
        // An empty search finds nothing and leaves the cursor where it is.
        if (text.isEmpty()) {
            return false;
        }
        // From the top again once the last match has been passed.
        if (browser_->find(text)) {
            return true;
        }
        browser_->moveCursor(QTextCursor::Start);
        return browser_->find(text);
    }

    HelpWindowState state() const {
        HelpWindowState shown;
        shown.open = isVisible();
        shown.title = fromQt(windowTitle());
        shown.path = path_;
        shown.found = found_;
        // The field that takes the keys once the window is active.
        shown.searchFocused = focusWidget() == search_;
        shown.text = fromQt(browser_->toPlainText());
        return shown;
    }

    QLineEdit* search() { return search_; }

  private:
    QLineEdit* search_;
    QTextBrowser* browser_;
    std::string path_;
    bool found_ = false;
};

QPointer<HelpWindow> helpWindow;

}  // namespace

// The owner dialog is not used; the window is created with no parent.
void showHelp(Dialog*, const std::string& path, HelpCommand command) {
    // A window of its own, not owned by the caller, so that it stays while the user works.
    if (helpWindow.isNull()) {
        helpWindow = new HelpWindow;
    }
    helpWindow->load(path);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    // Any command other than PartialKey shows the index.
    if (command == HelpCommand::PartialKey) {
        helpWindow->showSearch();
    } else {
        helpWindow->showIndex();
    }
}

void closeHelp() {
    if (!helpWindow.isNull()) {
        helpWindow->close();
        delete helpWindow.data();
    }
}

HelpWindowState helpWindowState() {
    return helpWindow.isNull() ? HelpWindowState{} : helpWindow->state();
}

// With no window open, nothing is searched and false is returned.
bool searchHelp(const std::string& text) {
    if (helpWindow.isNull()) {
        return false;
    }
    helpWindow->search()->setText(toQt(text));
    return helpWindow->findNext();
}

}  // namespace qv::ui
