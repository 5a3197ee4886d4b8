#pragma once
// Labels as designed: the text starts at the label's top edge and wraps at
// its width; the alignment only places it left, right or centre.
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

class QRectF;

namespace vk {

enum class Allineamento { Sinistra, Destra, Centro };

void FormaEtichetta(QLabel* l, Allineamento a = Allineamento::Sinistra);

// Whether `testo`, laid out by Qt with `flags` at `f`, fits in `area`.
bool TestoCape(const QFont& f, const QSizeF& area, int flags, const QString& testo);
// The font a text is drawn with: `f` when it fits in `area`, else `f` at the
// largest size at which it does, standing where `f` stood (a text is never
// cut short).
QFont CarattereCheCape(const QFont& f, const QSizeF& area, int flags, const QString& testo);

// A text as drawn in its box: its font, and how far below the box's top it
// starts.
struct TestoAdattato {
    QFont carattere;
    qreal abbassamento = 0;
};

// The layout of a text in its box, computed once per text, size and font.
class TestoInArea {
public:
    const TestoAdattato& adatta(const QFont& f, const QSizeF& area, int flags, const QString& testo);

private:
    QString testo_;
    QSizeF area_;
    int flags_ = 0;
    QFont chiesto_;
    TestoAdattato adattato_;
    bool valido_ = false;
};

// A label that draws a text too large for it at the largest size that fits,
// standing where its designed size stood, and every other text exactly as
// QLabel does. A text that would reach under an opaque control drawn over
// the label is laid out in the part left uncovered instead.
class EtichettaAdattata : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Whether this label would draw `testo` at `punti` (a size as the
    // program's fonts are given) or larger.
    bool disegnatoAlmenoA(const QString& testo, double punti) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int flagsTesto() const;
    // The part of the contents no opaque control drawn over the label
    // covers: the contents less every strip, at the left or the right, that
    // such a control takes.
    QRect parteScoperta() const;
    // A text as this label draws it, and the rectangle it is laid out in.
    const TestoAdattato& adattato(QRect& area, const QString& testo) const;
    mutable TestoInArea disposto_, dispostoScoperto_;
};

}  // namespace vk
