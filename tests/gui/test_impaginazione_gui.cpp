// A multi-line box lays its lines out as Qt's own plain-text box does: the
// same lines at the same places, the same pixels and the same scrolling, for
// ordinary words at several widths and in fonts of either leading, with and
// without line breaks, shown or filled before it was first shown, and after
// a resize. A Qt whose margins, leading or widths differ fails here, not on
// a user's screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

#include "common/widgets/CasellaMultiriga.h"
#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "common/widgets/ColoriQt.h"
#include "programma/Schermate.h"
#include "tests/gui/AiutiGui.h"

using namespace vk;

namespace {

const QString Parole = QStringLiteral(
    "Temperamento inequabile con quattro quinte ristrette di un quarto di comma pitagorico e le altre giuste "
    "tale che le tonalit\u00E0 vicine suonano pi\u00F9 pure e quelle lontane pi\u00F9 aspre come si sente. ");

struct Campione {
    const char* nome;
    QString testo;
};

std::vector<Campione> Testi() {
    return {
        {"ordinary words", Parole + Parole + Parole},
        {"words with line breaks and an empty paragraph",
         QStringLiteral("Prima riga\n") + Parole + QStringLiteral("\n\n") + Parole + Parole + QStringLiteral("\nfine")},
        // Laid out faster than Qt's layout does it, to the same lines.
        {"runs with no place to break (digits, words joined by no-break spaces) among words",
         QStringLiteral("riga\n") + QString(1500, u'7') + u' ' + Parole + QString(900, u'8') + u'\n' + Parole +
             QStringLiteral("uno\u00A0due\u00A0tre\u00A0").repeated(120) + Parole},
    };
}

// The fonts to lay out in: the program's, and where this machine has them
// one whose leading is below zero and one whose leading is a pixel or more.
std::vector<QFont> Caratteri() {
    std::vector<QFont> v{CarattereProgramma()};
    bool negativa = false, positiva = false;
    for (const QString& f : QFontDatabase::families()) {
        const QFont c(f, 11);
        const qreal l = QFontMetricsF(c).leading();
        if (l < 0 && !negativa) v.push_back(c), negativa = true;
        if (l >= 1 && !positiva) v.push_back(c), positiva = true;
    }
    return v;
}

struct Riga {
    int blocco, inizio, lunghezza;
    QPointF posto;
    qreal larghezza, altezza, naturale;
    bool operator==(const Riga&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Riga& r) {
    return o << "block " << r.blocco << " [" << r.inizio << "+" << r.lunghezza << "] at (" << r.posto.x() << ", "
             << r.posto.y() << ") width " << r.larghezza << " height " << r.altezza << " text " << r.naturale;
}

// Every line of the box, each block laid out by the box's own layout where
// it was not yet.
std::vector<Riga> Righe(QPlainTextEdit* e) {
    std::vector<Riga> v;
    for (QTextBlock b = e->document()->firstBlock(); b.isValid(); b = b.next()) {
        e->document()->documentLayout()->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine r = l->lineAt(i);
            v.push_back({b.blockNumber(), r.textStart(), r.textLength(), r.position(), r.width(), r.height(),
                         r.naturalTextWidth()});
        }
    }
    return v;
}

// The program's box and Qt's own, alike in all but the layout, side by side
// in one window; neither takes the focus, so that no cursor shows.
struct Coppia {
    Coppia(const QFont& f, QSize dim) {
        nostra = new CasellaMultiriga(&finestra);
        qt = new QPlainTextEdit(&finestra);
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(nostra), qt}) {
            e->setFont(f);
            e->setFocusPolicy(Qt::NoFocus);
            e->resize(dim);
        }
        qt->move(dim.width() + 10, 0);
        finestra.resize(2 * dim.width() + 10, dim.height());
    }
    void riempi(const QString& t) {
        nostra->setPlainText(t);
        qt->setPlainText(t);
    }
    void ridimensiona(QSize dim) {
        nostra->resize(dim);
        qt->resize(dim);
        qt->move(dim.width() + 10, 0);
        finestra.resize(2 * dim.width() + 10, dim.height());
    }
    // The box against Qt's: lines, scrolling, pixels.
    void confronta() const {
        QCoreApplication::processEvents();
        const std::vector<Riga> righe = Righe(nostra);
        EXPECT_EQ(righe, Righe(qt));
        EXPECT_EQ(nostra->document()->lineCount(), qt->document()->lineCount());
        EXPECT_EQ(nostra->verticalScrollBar()->maximum(), qt->verticalScrollBar()->maximum());
        EXPECT_EQ(nostra->verticalScrollBar()->value(), qt->verticalScrollBar()->value());
        EXPECT_TRUE(nostra->viewport()->grab().toImage() == qt->viewport()->grab().toImage());
        // What the window shows, painted where the edits asked for it.
        if (finestra.isVisible()) {
            EXPECT_TRUE(Schermo(nostra) == Schermo(qt)) << "the box on screen differs from Qt's";
        }
    }
    QImage Schermo(QPlainTextEdit* e) const {
        const QRect r(e->viewport()->mapTo(&finestra, QPoint(0, 0)), e->viewport()->size());
        return finestra.screen()->grabWindow(finestra.winId(), r.x(), r.y(), r.width(), r.height()).toImage();
    }
    QWidget finestra;
    CasellaMultiriga* nostra;
    QPlainTextEdit* qt;
};

// The last holds lines of over 200 characters, longer than any word.
const QSize Dimensioni[] = {{90, 120}, {173, 120}, {260, 90}, {417, 150}, {2600, 150}};

TEST(Impaginazione, LeRigheSonoQuelleDiQt) {
    for (const QFont& f : Caratteri()) {
        SCOPED_TRACE(f.family().toStdString());
        for (const QSize d : Dimensioni) {
            SCOPED_TRACE(d.width());
            Coppia c(f, d);
            c.finestra.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.finestra));
            for (const Campione& t : Testi()) {
                SCOPED_TRACE(t.nome);
                c.riempi(t.testo);
                c.confronta();
            }
            // Typed into the first paragraph until it takes more lines,
            // the others shown moving down; at the end, a line break among
            // the keys; then a paste over a selection from one paragraph
            // into the next.
            for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(c.nostra), c.qt}) {
                e->moveCursor(QTextCursor::Start);
                e->moveCursor(QTextCursor::EndOfBlock);
                QTest::keyClicks(e, QStringLiteral(" e ancora altre parole"));
            }
            c.confronta();
            for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(c.nostra), c.qt}) {
                e->moveCursor(QTextCursor::End);
                QTest::keyClicks(e, QStringLiteral(" altre parole ancora"));
                QTest::keyClick(e, Qt::Key_Return);
                QTest::keyClicks(e, QStringLiteral("e poi"));
            }
            c.confronta();
            for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(c.nostra), c.qt}) {
                QTextCursor k(e->document()->findBlockByNumber(1));
                k.setPosition(k.position() + 30);
                k.setPosition(e->document()->findBlockByNumber(2).position() + 20, QTextCursor::KeepAnchor);
                e->setTextCursor(k);
                e->insertPlainText(QStringLiteral("incollate qui\n") + Parole + Parole);
            }
            c.confronta();
        }
    }
}

// Filled before it was first shown, as the closing screen's box is, then
// shown; and made wider or narrower on screen.
TEST(Impaginazione, RiempitaPrimaDiMostrarlaERidimensionata) {
    const QString t = Testi()[1].testo;
    for (const QSize d : Dimensioni) {
        SCOPED_TRACE(d.width());
        Coppia c(CarattereProgramma(), d);
        c.riempi(t);
        {
            SCOPED_TRACE("not yet shown");
            EXPECT_EQ(Righe(c.nostra), Righe(c.qt));
        }
        c.finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.finestra));
        {
            SCOPED_TRACE("shown");
            c.confronta();
        }
        c.ridimensiona(QSize(d.width() + 57, d.height()));
        {
            SCOPED_TRACE("wider");
            c.confronta();
        }
        c.ridimensiona(QSize(d.width() - 31, d.height()));
        {
            SCOPED_TRACE("narrower");
            c.confronta();
        }
    }
}

// The closing screen's box, filled before the screen shows, shows its text
// from the first line at every screen size, as Qt's own box would.
TEST(Impaginazione, IlTestoDelCongedoSiVedeDallaPrimaRiga) {
    for (const DimensioniSchermo d : {DimensioniSchermo{12000, 9000}, DimensioniSchermo{19200, 15360},
                                      DimensioniSchermo{28800, 16200}, DimensioniSchermo{57600, 32400}}) {
        SCOPED_TRACE(d.larghezza);
        test::SchermoFinto schermo(d);
        StatoPrincipale stato;
        auto f = CaricaFinestraPrincipale(stato, {}, InstallaSchermate);
        test::MostraAttiva(f.get());
        QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("cmdEXit")), Qt::LeftButton);
        auto* e = f->findChild<QPlainTextEdit*>(QStringLiteral("TxtCurriculum"));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(e->verticalScrollBar()->value(), 0);
        // The first line's top inside the box, not above it.
        EXPECT_GE(e->cursorRect(QTextCursor(e->document())).top(), 0);
    }
}

// The program's name and description boxes, their screens open in turn.
class CaselleDelProgramma : public test::ProvaFinestra {
protected:
    void SetUp() override {
        f_ = CaricaFinestraPrincipale(stato_, {}, InstallaSchermate);
        test::MostraAttiva(f_.get());
    }
    QWidget* radice() override { return f_.get(); }

    void PerOgniCasella(const std::function<void(CasellaMultiriga*)>& f) {
        for (const auto& [apre, chiude, nome] :
             {std::tuple{"", "", "TxtNomeTemperamento"}, std::tuple{"", "", "TxtDescrizione"},
              std::tuple{"cmdMostraFrequenze", "cmdTorna", "TxtNomeDelTemperamento"}}) {
            SCOPED_TRACE(nome);
            if (*apre) Clic(QString::fromUtf8(apre));
            auto* e = Trova<CasellaMultiriga>(QString::fromUtf8(nome));
            ASSERT_NE(e, nullptr);
            f(e);
            if (*chiude) Clic(QString::fromUtf8(chiude));
        }
    }

    StatoPrincipale stato_;
    std::unique_ptr<FinestraPrincipale> f_;
};

QString Ripeti(const QString& motivo, qsizetype n) {
    QString t;
    while (t.size() < n) t += motivo;
    t.truncate(n);
    return t;
}

const QString Unite = QStringLiteral("temperamento\u00A0inequabile\u00A0con\u00A0quattro\u00A0quinte\u00A0");

// Texts of every kind a box lays out differently.
std::vector<Campione> TestiDiOgniGenere() {
    return {
        {"ordinary words with line breaks", Parole + u'\n' + Parole + Parole + QStringLiteral("\n\nfine")},
        {"one character repeated", QString(3000, u'7')},
        {"words joined by no-break spaces, then words", Ripeti(Unite, 3000) + u' ' + Parole + Parole},
        {"a line, then words joined by no-break spaces", QStringLiteral("Prima riga\n") + Ripeti(Unite, 3000)},
        {"right-to-left words joined by no-break spaces",
         Ripeti(QStringLiteral("\u05D8\u05DE\u05E4\u05E8\u05DE\u05E0\u05D8\u00A0\u0645\u0642\u0627\u0645\u00A0"), 2000)},
    };
}

// Every line of every paragraph lies within the box's width less its
// margin on either side, and nothing is drawn in those margins: a line laid
// out wider loses its last letters at the box's edge.
TEST_F(CaselleDelProgramma, OgniRigaStaDentroLaCasella) {
    PerOgniCasella([&](CasellaMultiriga* e) {
        const qreal margine = e->document()->documentMargin();
        for (const Campione& t : TestiDiOgniGenere()) {
            SCOPED_TRACE(t.nome);
            e->setPlainText(t.testo);
            e->moveCursor(QTextCursor::Start);
            QCoreApplication::processEvents();
            const int larghezza = e->viewport()->width();
            for (const Riga& r : Righe(e)) {
                EXPECT_GE(r.posto.x(), margine) << r;
                EXPECT_LE(r.posto.x() + r.larghezza, larghezza - margine) << r;
                EXPECT_LE(r.naturale, r.larghezza) << r;
            }
            // The margins' pixels are the box's background, on every row.
            const QImage img = e->viewport()->grab().toImage();
            const QRgb sfondo = e->viewport()->palette().color(QPalette::Base).rgb();
            int segnati = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x : {0, 1, 2, larghezza - 3, larghezza - 2, larghezza - 1})
                    if (img.pixel(x * img.width() / larghezza, y) != sfondo) ++segnati;
            EXPECT_EQ(segnati, 0) << "pixels drawn in the margins";
        }
    });
}

// A key in a box of several paragraphs, one of them a long run with no
// place to break after a line break, lays out the paragraph it changed once
// and nothing else, with the box's own layout: Qt's would read the run to
// its end for each of its lines, 20 ms a key on a full description.
TEST_F(CaselleDelProgramma, UnTastoImpaginaSoloIlSuoParagrafo) {
    const QString testo = QStringLiteral("Prima riga\n") + Ripeti(Unite, 6000) + u'\n' + Parole + QStringLiteral("\nfine");
    const struct {
        const char* caso;
        int blocco;  // where the key goes: the paragraph's end
        Qt::Key tasto;
        int cambiati;  // the paragraphs it leaves changed, from there
    } casi[] = {
        {"a letter at the run's end", 1, Qt::Key_A, 1},
        {"a Backspace there", 1, Qt::Key_Backspace, 1},
        {"a letter in the first line", 0, Qt::Key_B, 1},
        {"a line break in the last paragraph", 3, Qt::Key_Return, 2},
        {"a letter at the run's end after it", 1, Qt::Key_C, 1},
        {"a letter in the new paragraph", 4, Qt::Key_D, 1},
    };
    PerOgniCasella([&](CasellaMultiriga* e) {
        e->setFocus();
        e->setPlainText(testo);
        e->repaint();
        QCoreApplication::processEvents();
        for (const auto& c : casi) {
            SCOPED_TRACE(c.caso);
            QTextCursor k(e->document()->findBlockByNumber(c.blocco));
            k.movePosition(QTextCursor::EndOfBlock);
            e->setTextCursor(k);
            e->repaint();
            QCoreApplication::processEvents();
            const qint64 prima = e->righeImpaginate();
            QTest::keyClick(e, c.tasto);
            e->repaint();
            QCoreApplication::processEvents();
            int righe = 0;
            QTextBlock b = e->document()->findBlockByNumber(c.blocco);
            for (int i = 0; i < c.cambiati; ++i, b = b.next()) righe += b.layout()->lineCount();
            EXPECT_EQ(e->righeImpaginate() - prima, righe)
                << "lines laid out by the box for a key that changed " << righe << " (none: Qt's layout took them)";
        }
    });
}

// Filling a box lays each line it lays out with the box's own layout, at
// most twice (a cursor inside the insertion asks for a paragraph's lines
// before the layout hears of the change) besides the emptied box's line.
TEST_F(CaselleDelProgramma, RiempireUnaCasellaImpaginaOgniRigaAlPiuDueVolte) {
    PerOgniCasella([&](CasellaMultiriga* e) {
        for (const Campione& t : TestiDiOgniGenere()) {
            SCOPED_TRACE(t.nome);
            e->clear();
            QCoreApplication::processEvents();
            const qint64 prima = e->righeImpaginate();
            e->setPlainText(t.testo);
            e->repaint();
            QCoreApplication::processEvents();
            const qint64 righe = e->righeImpaginate() - prima;
            int disposte = 0;
            for (QTextBlock b = e->document()->firstBlock(); b.isValid(); b = b.next())
                disposte += b.layout()->lineCount();
            EXPECT_GE(righe, disposte);
            EXPECT_LE(righe, 2 * disposte + 2);
        }
    });
}

}  // namespace
