#pragma once
// The program's multi-line text box. It keeps to LunghezzaMassimaTesto, as
// a file's texts do, however text comes in: a key that would take it past
// the limit adds nothing, an input method's text and a paste or a drop are
// cut to what fits (SpazioTesto.h). Every paste and drop (the keys, the
// context menu, the selection's middle click, a drag) goes through
// insertFromMimeData, which inserts the text read once (Incolla.h) and
// nothing where there is no text.
//
// A line that starts a run longer than any word with no place to break (a
// pasted line of digits, words joined by no-break spaces) wraps anywhere:
// wrapped at its words, such a run is laid out again to its end for each
// line it takes, at a cost that grows with the square of its length on
// every key. Every other line wraps as the box was set to, so words break
// at their blanks also beside such a run.
//
// Keys that come faster than the box lays its text out (a paste tool, an
// auto-type, a remote desktop that sends keys in bursts) are typed together:
// a key that types text looks at the events already waiting, and the keys of
// the same kind among them, up to the first other event, go in with it as
// one edit. The text, the limit and the undo steps are those of the keys
// typed one by one, which Qt's undo joins into one step anyway; anything
// else (a shortcut, another key, a click, a focus change, an input method,
// a timer) finds the keys before it already typed. Only a paint may come
// between: the keys show at the next.
#include <QPlainTextEdit>
#include <QStringList>

namespace vk {

class CasellaMultiriga : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CasellaMultiriga(QWidget* parent = nullptr);

    // The lines the box's own layout has laid out since the box was made:
    // the measure of what a key or a fill costs it.
    qint64 righeImpaginate() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The characters the box has room for, the selection's given back.
    qsizetype spazio() const;

    // Hands on the events already waiting behind a key of text, gathering
    // the keys of its kind among them, and types what it gathered.
    void guardaInAttesa();
    // Types the keys gathered so far as one edit, and gathers no more.
    void scriviRaccolti();
    // An event that may pass while keys are gathered: a key of their kind
    // on its way to the box, or Shift.
    bool lasciaRaccogliere(QObject* o, QEvent* e) const;

    QObject* sentinella_;   // watches every event while keys are gathered
    bool inAttesa_ = false;  // looking at the events waiting behind a key
    bool raccoglie_ = false;
    QStringList raccolti_;  // the gathered keys' texts, the first key's first
    int tasto_ = 0;
    Qt::KeyboardModifiers modificatori_;
};

}  // namespace vk
