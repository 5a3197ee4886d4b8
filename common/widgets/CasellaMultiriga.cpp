#include "common/widgets/CasellaMultiriga.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "common/FileTesto.h"
#include "common/widgets/Incolla.h"
#include "common/widgets/SpazioTesto.h"

namespace vk {

namespace {

// Longer than any word: a line that starts a run with no place to break
// past this length breaks anywhere.
constexpr qsizetype ParolaPiuLunga = 200;

// Where a line may end, as the layout sees it: at a place the line-breaking
// rules allow, and after a blank that is not a no-break space and takes no
// combining mark.
// Found a piece at a time, each piece read with a little of the text
// before and after it, so that a line costs about its own length.
class Rotture {
public:
    explicit Rotture(QStringView testo) : t_(testo) {}

    // No place to break in (p, p + ParolaPiuLunga].
    bool lungoDa(qsizetype p) {
        const qsizetype e = p + ParolaPiuLunga;
        if (e >= t_.size()) return false;  // the text's end is a place to break
        if (rottura_ >= 0 && rottura_ <= p) da_ = -1;
        if (da_ < 0 || da_ > p || visto_ < p) {
            da_ = p;
            visto_ = p;
            rottura_ = -1;
            passo_ = 32;
        }
        // Read on in longer pieces while none is found, so that the next
        // lines of a long run need no reading.
        for (; rottura_ < 0 && visto_ < e; passo_ = std::min<qsizetype>(2 * passo_, 1024)) {
            const qsizetype c = std::min(t_.size(), visto_ + passo_);
            rottura_ = prima(visto_, c);
            visto_ = c;
        }
        return rottura_ < 0 || rottura_ > e;
    }

private:
    // The first place to break in (s, c], or -1.
    qsizetype prima(qsizetype s, qsizetype c) const {
        constexpr qsizetype Contesto = 32;
        const qsizetype a = std::max<qsizetype>(0, s - Contesto);
        const qsizetype b = std::min(t_.size(), c + Contesto);
        QTextBoundaryFinder f(QTextBoundaryFinder::Line, t_.data() + a, b - a);
        f.setPosition(s - a);
        qsizetype r = f.toNextBoundary();
        r = r < 0 ? -1 : r + a;
        if (r > c) r = -1;
        const qsizetype fine = r < 0 ? c : r - 1;
        for (qsizetype i = s; i < fine; ++i)
            if (t_[i].isSpace() && t_[i].decompositionTag() != QChar::NoBreak &&
                (i + 1 == t_.size() || !t_[i + 1].isMark()))
                return i + 1;
        return r;
    }

    QStringView t_;
    // Read in (da_, visto_]: the first place to break there, or -1.
    qsizetype da_ = -1, visto_ = -1, rottura_ = -1;
    // The next piece's length: it grows while a run goes on, from line to
    // line, so that a long run is read in few pieces.
    qsizetype passo_ = 32;
};

// The box's layout: a block that wraps at words and anywhere else where a
// word does not fit is laid out line by line, a line that starts a run
// longer than any word wrapped anywhere. Qt's own layout, wrapped at words,
// reads such a run to its end for each line it takes, at a cost that grows
// with the square of its length on every key; here a line costs about its
// length, and the words around such a run still break at their blanks.
class Impaginazione : public QPlainTextDocumentLayout {
public:
    explicit Impaginazione(QTextDocument* d) : QPlainTextDocumentLayout(d) {}

    // The width Qt's layout lays its lines out to: the viewport's at the
    // box's last resize that changed its width, none before the first.
    void larghezza(qreal l) { larghezza_ = l; }

    qint64 righe() const { return righe_; }

    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        QTextDocument* d = document();
        const int blocchi = d->blockCount();
        const QTextBlock inizio = d->findBlock(from);
        const QTextBlock fine = d->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
        if (aCapoProprio() && inizio == fine && blocchi == blocchi_ && inizio.isValid() && inizio.length()) {
            // One block changed: laid out at once, as Qt's layout does.
            const qreal prima = blockBoundingRect(inizio).height();
            impagina(inizio);
            if (blockBoundingRect(inizio).height() == prima) emit updateBlock(inizio);
            else emit update(QRectF(0., -d->documentMargin(), 1000000000., 1000000000.));
            return;
        }
        blocchi_ = blocchi;
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

    QRectF blockBoundingRect(const QTextBlock& b) const override {
        if (aCapoProprio() && b.isValid() && b.layout()->lineCount() == 0)
            const_cast<Impaginazione*>(this)->impagina(b);
        return QPlainTextDocumentLayout::blockBoundingRect(b);
    }

private:
    bool aCapoProprio() const {
        const QTextOption o = document()->defaultTextOption();
        return o.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere &&
               !(o.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators);
    }

    // As Qt's layout of a block, the wrap chosen for each line.
    void impagina(const QTextBlock& b) {
        QTextDocument* d = document();
        const qreal margine = d->documentMargin();
        QTextOption o = d->defaultTextOption();
        QTextLayout* l = b.layout();
        l->setTextOption(o);
        qreal larghezza = larghezza_;
        if (larghezza <= 0) larghezza = qreal(std::numeric_limits<int>::max());
        larghezza -= 2 * margine;
        const QString testo = b.text();
        Rotture rotture(testo);
        qreal altezza = 0;
        l->beginLayout();
        for (;;) {
            QTextLine riga = l->createLine();
            if (!riga.isValid()) break;
            ++righe_;
            riga.setLeadingIncluded(true);
            const qsizetype p = riga.textStart();
            const bool lungo = rotture.lungoDa(p);
            o.setWrapMode(lungo ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
            l->setTextOption(o);
            riga.setLineWidth(larghezza);
            // A line that holds more than such a run reaches past it to a
            // place to break: wrapped at words after all.
            if (lungo && riga.textStart() + riga.textLength() > p + ParolaPiuLunga) {
                o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                l->setTextOption(o);
                riga.setLineWidth(larghezza);
            }
            riga.setPosition(QPointF(margine, altezza));
            altezza += riga.height();
            if (riga.leading() < 0) altezza += std::ceil(riga.leading());
        }
        l->endLayout();
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        l->setTextOption(o);
        const int righePrima = d->lineCount();
        const_cast<QTextBlock&>(b).setLineCount(b.isVisible() ? l->lineCount() : 0);
        if (d->lineCount() != righePrima) emit documentSizeChanged(documentSize());
    }

    int blocchi_ = 1;
    qreal larghezza_ = 0;
    qint64 righe_ = 0;
};

// The text a key adds, as the box's own handling of keys takes it: a line
// break for the Enter keys; the key's text where it is typed text, not a
// shortcut (Ctrl, Ctrl+Shift), a control character other than a Tab (which
// a box that keeps the Tab key types) or a key with no text.
QString TestoDelTasto(const QKeyEvent* e) {
    if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator))
        return QStringLiteral("\n");
    const QString t = e->text();
    if (t.isEmpty()) return {};
    const QChar c = t.front();
    if (c.category() == QChar::Other_Format) return t;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return {};
    if (c.category() == QChar::Other_Control && c != u'\t') return {};
    return t;
}

// A character a key types as it is: printed or a format character, never a
// control, a line break or half a pair.
bool DaDigitare(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

// A key that only types its text, Shift or nothing held: no shortcut, no
// key that moves or deletes, no line break. Keys of this kind, one after
// the other, only add their texts in turn.
bool SoloTesto(const QKeyEvent* e) {
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::ShiftModifier) return false;
    const QString t = e->text();
    if (t.isEmpty()) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t c = t[i].unicode();
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(t[i], t[i + 1]), ++i;
        if (!DaDigitare(c)) return false;
    }
    return true;
}

// Hands every event to f before it arrives, as long as it is installed.
class Sentinella : public QObject {
public:
    Sentinella(QObject* parent, std::function<void(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        f_(o, e);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> f_;
};

}  // namespace

CasellaMultiriga::CasellaMultiriga(QWidget* parent)
    : QPlainTextEdit(parent), sentinella_(new Sentinella(this, [this](QObject* o, QEvent* e) {
          if (!lasciaRaccogliere(o, e)) scriviRaccolti();
      })) {
    auto* l = new Impaginazione(document());
    l->setPaintDevice(viewport());
    document()->setDocumentLayout(l);
}

void CasellaMultiriga::resizeEvent(QResizeEvent* e) {
    // Before Qt's own handling, which lays lines out to this width at once.
    if (e->oldSize().width() != e->size().width())
        if (auto* l = dynamic_cast<Impaginazione*>(document()->documentLayout())) l->larghezza(viewport()->width());
    QPlainTextEdit::resizeEvent(e);
}

qint64 CasellaMultiriga::righeImpaginate() const {
    const auto* l = dynamic_cast<const Impaginazione*>(document()->documentLayout());
    return l ? l->righe() : 0;
}

qsizetype CasellaMultiriga::spazio() const {
    return static_cast<qsizetype>(LunghezzaMassimaTesto) - CaratteriNelFile(toPlainText(), ACapo::InCRLF) +
           CaratteriNelFile(textCursor().selectedText(), ACapo::InCRLF);
}

void CasellaMultiriga::keyPressEvent(QKeyEvent* e) {
    if (raccoglie_ && SoloTesto(e)) {
        raccolti_ << e->text();
        e->accept();
        return;
    }
    if (!isReadOnly()) {
        const QString testo = TestoDelTasto(e);
        if (!testo.isEmpty() && CaratteriNelFile(testo, ACapo::InCRLF) > spazio()) {
            e->accept();
            return;
        }
        // Typed one by one, each key would lay the whole paragraph out
        // again. Not over a text being composed, nor where each key
        // overwrites a character.
        if (SoloTesto(e) && !overwriteMode() && textCursor().block().layout()->preeditAreaText().isEmpty()) {
            raccolti_ = {e->text()};
            tasto_ = e->key();
            modificatori_ = e->modifiers();
            raccoglie_ = true;
            QCoreApplication::instance()->installEventFilter(sentinella_);
            // Already looking at the waiting events, after something that
            // ended a gathering: the keys behind this one are among them.
            if (!inAttesa_) guardaInAttesa();
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CasellaMultiriga::guardaInAttesa() {
    inAttesa_ = true;
    // The events already waiting, the window system's and those posted
    // (which a nested loop may leave for later).
    const QPointer<CasellaMultiriga> vivo(this);
    QCoreApplication::processEvents();
    if (vivo && raccoglie_) QCoreApplication::sendPostedEvents();
    if (!vivo) return;
    inAttesa_ = false;
    scriviRaccolti();
}

bool CasellaMultiriga::lasciaRaccogliere(QObject* o, QEvent* e) const {
    switch (e->type()) {
    // A paint only shows the text: the keys show at the next.
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
        return true;
    // What the box queued for itself after its last edit (its scroll bars).
    case QEvent::MetaCall:
        return o == this;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    const auto* k = static_cast<const QKeyEvent*>(e);
    const bool shift = k->key() == Qt::Key_Shift && (k->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (!shift && !SoloTesto(k)) return false;
    // Through the window to the box, a release on to the box's parents.
    if (o == this || o == window()->windowHandle()) return true;
    return o->isWidgetType() && static_cast<QWidget*>(o)->isAncestorOf(this);
}

void CasellaMultiriga::scriviRaccolti() {
    if (!raccoglie_) return;
    raccoglie_ = false;
    QCoreApplication::instance()->removeEventFilter(sentinella_);
    // Each key as it would have come: one with no room left adds nothing.
    qsizetype resta = spazio();
    QString testo;
    for (const QString& t : std::exchange(raccolti_, {})) {
        const qsizetype n = CaratteriNelFile(t, ACapo::InCRLF);
        if (n > resta) continue;
        testo += t;
        resta -= n;
    }
    if (testo.isEmpty()) return;
    QKeyEvent k(QEvent::KeyPress, tasto_, modificatori_, testo);
    QPlainTextEdit::keyPressEvent(&k);
}

void CasellaMultiriga::inputMethodEvent(QInputMethodEvent* e) {
    ImmettiCheEntra(e, spazio(), ACapo::InCRLF,
                    [this](QInputMethodEvent* d) { QPlainTextEdit::inputMethodEvent(d); });
}

bool CasellaMultiriga::canInsertFromMimeData(const QMimeData* source) const {
    // Asked at every move of a drag and for the context menu's Paste: the
    // kind of data only, so that nothing is fetched before the insertion.
    return source && source->hasText();
}

void CasellaMultiriga::insertFromMimeData(const QMimeData* source) {
    const QString testo = TestoDaIncollare(source);
    if (testo.isEmpty()) return;
    const QString entra = InizioCheEntra(testo, spazio(), ACapo::InCRLF);
    if (!entra.isEmpty()) insertPlainText(entra);
}

}  // namespace vk
