// Keys that arrive faster than a box handles them (a paste tool, an
// auto-type, a remote desktop that sends keys in bursts) all wait in the
// queue before the first is handled. The box types those that only type text
// as one edit, so that a full box does not lay its paragraph out again for
// each; everything a user sees is as with the same keys handled one by one:
// the text, where the focus is, the limit, the undo steps, and a shortcut,
// a click or an input method among them acting in its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "app/StatoPrincipale.h"
#include "app/widgets/FinestraPrincipale.h"
#include "common/FileTesto.h"
#include "common/widgets/SpazioTesto.h"
#include "programma/Schermate.h"
#include "tests/gui/AiutiGui.h"

using namespace vk;

namespace {

const char* const Nomi[] = {"TxtNomeTemperamento", "TxtDescrizione", "TxtNomeDelTemperamento"};

// One thing the window system hands on: posted, so that it waits in the
// queue as what the window system has read and not yet delivered.
using Passo = std::function<void(QWidget* finestra)>;

// One key event, as the window system sends it: to the window, which hands
// it to the control with the focus.
Passo Evento(QEvent::Type t, Qt::Key k, const QString& testo, Qt::KeyboardModifiers m) {
    return [=](QWidget* f) { QCoreApplication::postEvent(f->windowHandle(), new QKeyEvent(t, k, m, testo)); };
}

Passo Tasto(Qt::Key k, const QString& testo, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [=](QWidget* f) {
        Evento(QEvent::KeyPress, k, testo, m)(f);
        Evento(QEvent::KeyRelease, k, testo, m)(f);
    };
}

// Shortcuts, with the text the keys carry.
const Passo Incolla = Tasto(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
const Passo Annulla = Tasto(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);

// A key for each character of t, a combining mark one of its own, as a
// typing tool sends them.
std::vector<Passo> Digita(const QString& t) {
    std::vector<Passo> v;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const QString c = t.mid(i, n);
        const Qt::Key k = n == 1 ? static_cast<Qt::Key>(c[0].toUpper().unicode()) : Qt::Key_unknown;
        v.push_back(Tasto(k, c));
        i += n - 1;
    }
    return v;
}

std::vector<Passo> operator+(std::vector<Passo> a, const std::vector<Passo>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<Passo> operator+(std::vector<Passo> a, Passo b) {
    a.push_back(std::move(b));
    return a;
}

// Shift held over a key, its own press and release around it.
std::vector<Passo> ConShift(const QString& maiuscola) {
    return {Evento(QEvent::KeyPress, Qt::Key_Shift, QString(), Qt::ShiftModifier),
            Tasto(static_cast<Qt::Key>(maiuscola[0].unicode()), maiuscola, Qt::ShiftModifier),
            Evento(QEvent::KeyRelease, Qt::Key_Shift, QString(), Qt::NoModifier)};
}

// An input method's commit, to the control with the focus when it is sent.
Passo Immetti(const QString& testo) {
    return [=](QWidget*) {
        auto* e = new QInputMethodEvent(QString(), {});
        e->setCommitString(testo);
        QCoreApplication::postEvent(QApplication::focusWidget(), e);
    };
}

// A left click on a button, found by name.
Passo ClicSu(const char* nome) {
    return [=](QWidget* f) {
        auto* b = f->findChild<QWidget*>(QString::fromUtf8(nome));
        ASSERT_NE(b, nullptr) << nome;
        const QPointF p(b->width() / 2, b->height() / 2);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(b, new QMouseEvent(t, p, b->mapToGlobal(p), Qt::LeftButton,
                                                           t == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                         : Qt::NoButton,
                                                           Qt::NoModifier));
    };
}

// What a user sees after the keys: each box's text, where the focus is, and
// the texts that undo steps back through in the box typed in, then redo
// forward again.
struct Esito {
    std::vector<QString> testi;
    QString fuoco;
    std::vector<QString> annulla;
    QString rifatto;
    int modifiche = 0;  // edits of the boxes' texts, each laid out again

    bool operator==(const Esito& o) const {
        return testi == o.testi && fuoco == o.fuoco && annulla == o.annulla && rifatto == o.rifatto;
    }
};

std::string Breve(const QString& s) {
    if (s.size() <= 40) return '"' + s.toStdString() + '"';
    return '"' + s.left(12).toStdString() + "\"...(" + std::to_string(s.size()) + ")...\"" +
           s.right(20).toStdString() + '"';
}

void PrintTo(const Esito& e, std::ostream* o) {
    *o << "texts";
    for (const QString& t : e.testi) *o << ' ' << Breve(t);
    *o << ", focus " << e.fuoco.toStdString() << ", undo";
    for (const QString& t : e.annulla) *o << ' ' << Breve(t);
    *o << ", redone " << Breve(e.rifatto) << ", " << e.modifiche << " edits";
}

// Where a case starts: the box's text and the cursor in it, or all of it
// selected.
struct Inizio {
    QString testo;
    qsizetype cursore = -1;  // at the end
    bool tutto = false;
};

class Raffica : public test::ProvaFinestra {
protected:
    void SetUp() override {
        f_ = CaricaFinestraPrincipale(stato_, {}, InstallaSchermate);
        test::MostraAttiva(f_.get());
        // The frequency screen builds its box when it first opens.
        Clic(QStringLiteral("cmdMostraFrequenze"));
        Clic(QStringLiteral("cmdTorna"));
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    QWidget* radice() override { return f_.get(); }

    std::vector<QPlainTextEdit*> caselle() {
        std::vector<QPlainTextEdit*> v;
        for (const char* n : Nomi) v.push_back(Trova<QPlainTextEdit>(QString::fromUtf8(n)));
        return v;
    }

    // The keys into box e from `inizio`, all waiting at once or each handled
    // before the next comes.
    Esito Batti(QPlainTextEdit* e, const Inizio& inizio, const std::vector<Passo>& passi, bool raffica) {
        // A click in the keys before may have opened the frequency screen.
        if (!e->isVisible()) Clic(QStringLiteral("cmdTorna"));
        for (QPlainTextEdit* c : caselle())
            if (c != e && c->isVisible()) c->setPlainText(QStringLiteral("altro"));
        e->setPlainText(inizio.testo);
        e->setFocus();
        QTextCursor c = e->textCursor();
        if (inizio.tutto) c.select(QTextCursor::Document);
        else c.setPosition(static_cast<int>(inizio.cursore < 0 ? inizio.testo.size() : inizio.cursore));
        e->setTextCursor(c);
        QCoreApplication::processEvents();

        Esito r;
        std::vector<QMetaObject::Connection> conta;
        for (QPlainTextEdit* c : caselle())
            conta.push_back(QObject::connect(c->document(), &QTextDocument::contentsChange,
                                             [&r](int, int, int) { ++r.modifiche; }));
        for (const Passo& p : passi) {
            p(f_.get());
            if (!raffica) QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        for (const auto& c : conta) QObject::disconnect(c);

        for (QPlainTextEdit* c : caselle()) r.testi.push_back(c->isVisible() ? c->toPlainText() : QString());
        r.fuoco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        for (int i = 0; i < 20 && e->document()->isUndoAvailable(); ++i) {
            e->undo();
            r.annulla.push_back(e->toPlainText());
        }
        while (e->document()->isRedoAvailable()) e->redo();
        r.rifatto = e->toPlainText();
        return r;
    }

    // The same keys both ways: the same outcome, and the burst typed in at
    // least `risparmio` fewer edits than the keys one by one.
    void Confronta(QPlainTextEdit* e, const Inizio& inizio, const std::vector<Passo>& passi, int risparmio = 1) {
        const Esito uno = Batti(e, inizio, passi, false);
        const Esito tutti = Batti(e, inizio, passi, true);
        EXPECT_EQ(tutti, uno);
        EXPECT_LE(tutti.modifiche, uno.modifiche - risparmio) << "the keys were not typed together";
    }

    // Runs f on each box, its screen open.
    void PerOgniCasella(const std::function<void(QPlainTextEdit*)>& f) {
        for (const char* n : Nomi) {
            SCOPED_TRACE(n);
            const bool frequenze = std::string(n) == "TxtNomeDelTemperamento";
            if (frequenze) Clic(QStringLiteral("cmdMostraFrequenze"));
            auto* e = Trova<QPlainTextEdit>(QString::fromUtf8(n));
            ASSERT_NE(e, nullptr);
            f(e);
            if (frequenze) Clic(QStringLiteral("cmdTorna"));
        }
    }

    StatoPrincipale stato_;
    std::unique_ptr<FinestraPrincipale> f_;
};

// Texts of every kind that make a paragraph dear to lay out.
const struct {
    const char* nome;
    QString testo;
} Tipi[] = {
    {"ordinary words", QStringLiteral("quinte ristrette di un quarto ")},
    {"combining marks", QStringLiteral("qui\u0301nte\u0300 \u0301giu\u0302ste\u0308 ")},
    {"Arabic", QStringLiteral("\u0645\u0642\u0627\u0645 \u0627\u0644\u062E\u0627\u0645\u0633\u0629 ")},
    {"words joined by U+2007", QStringLiteral("quinte\u2007ristrette\u2007di")},
    {"words joined by U+202F", QStringLiteral("quinte\u202Fristrette\u202Fdi")},
    {"words joined by U+2060", QStringLiteral("quinte\u2060ristrette\u2060di")},
    {"words joined by U+00A0", QStringLiteral("quinte\u00A0ristrette\u00A0di")},
    {"beyond 16 bits", QStringLiteral("\U0001D11E \U0001F3B5\U0001D11E")},
};

// A burst types what its keys type one by one, whatever the characters, also
// where the box's limit comes in the middle of it: the keys past it add
// nothing, as each alone would.
TEST_F(Raffica, UnaRafficaScriveCioCheScrivonoISuoiTasti) {
    const auto L = static_cast<qsizetype>(LunghezzaMassimaTesto);
    PerOgniCasella([&](QPlainTextEdit* e) {
        for (const auto& t : Tipi) {
            SCOPED_TRACE(t.nome);
            const std::vector<Passo> tasti = Digita(t.testo);
            Confronta(e, {t.testo}, tasti);
            // Room for three characters: a full box from the fourth key on.
            const QString quasiPieno =
                QString(L - 3 - CaratteriNelFile(t.testo, ACapo::InCRLF), u'x') + t.testo;
            Confronta(e, {quasiPieno}, tasti);
            EXPECT_EQ(CaratteriNelFile(e->toPlainText(), ACapo::InCRLF), L);
        }
        // A key that types two characters where there is room for one adds
        // nothing; the key of one after it still fits.
        SCOPED_TRACE("a key of two characters");
        Confronta(e, {QString(L - 1, u'x')},
                  {Tasto(Qt::Key_unknown, QStringLiteral("\u00E8\u0300")), Tasto(Qt::Key_C, QStringLiteral("c"))}, 0);
        EXPECT_TRUE(e->toPlainText().endsWith(QStringLiteral("xc")));
    });
}

// Anything else in a burst (a shortcut, a key that moves or deletes, a line
// break, a paste, an input method, Tab to the next box, a click that opens
// a screen) acts in its place: the keys before it typed, those after it not.
TEST_F(Raffica, CioCheNonETestoAgisceAlSuoPostoNellaRaffica) {
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    const std::vector<Passo> ab = Digita(QStringLiteral("ab")), cd = Digita(QStringLiteral("cd"));
    const struct {
        const char* caso;
        std::vector<Passo> passi;
        bool soloNome = false;  // leaves the box: from the main page's name box only
    } casi[] = {
        {"select all", ab + Tasto(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier) + cd},
        {"undo", ab + Annulla + cd},
        {"left", ab + Tasto(Qt::Key_Left, QString()) + cd},
        {"backspace", ab + Tasto(Qt::Key_Backspace, QStringLiteral("\b")) + cd},
        {"a line break", ab + Tasto(Qt::Key_Return, QStringLiteral("\r")) + cd},
        {"paste", ab + Incolla + cd},
        {"an input method", ab + Immetti(QStringLiteral("\u00E8")) + cd},
        {"Tab to the next box", ab + Tasto(Qt::Key_Tab, QStringLiteral("\t")) + cd, true},
        {"a click that opens the frequency screen", ab + ClicSu("cmdMostraFrequenze") + cd, true},
    };
    PerOgniCasella([&](QPlainTextEdit* e) {
        for (const auto& c : casi) {
            if (c.soloNome && e->objectName() != QLatin1String("TxtNomeTemperamento")) continue;
            SCOPED_TRACE(c.caso);
            // The keys before it together, and those after it.
            Confronta(e, {QStringLiteral("temperamento ")}, c.passi, 2);
        }
    });
}

// Undo takes back what it took back with the keys one by one, wherever they
// are typed: after a text set whole, over a selection, in the middle, after a
// paste or an undo, with Shift held for a capital.
TEST_F(Raffica, AnnullaTogliCioCheToglievaPrima) {
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    const QString t = QStringLiteral("temperamento inequabile");
    const std::vector<Passo> parole = Digita(QStringLiteral("di un ")) + ConShift(QStringLiteral("Q")) +
                                      Digita(QStringLiteral("uarto"));
    const struct {
        const char* caso;
        Inizio inizio;
        std::vector<Passo> passi;
    } casi[] = {
        {"after a text set whole", {t}, parole},
        {"an empty box", {QString()}, parole},
        {"over a selection", {t, -1, true}, parole},
        {"in the middle", {t, 4}, parole},
        {"after a paste", {t}, std::vector<Passo>{Incolla} + parole},
        {"after an undo", {t}, Digita(QStringLiteral("xyz")) + Annulla + parole},
        {"a word deleted in between",
         {t},
         parole + Tasto(Qt::Key_Backspace, QStringLiteral("\b"), Qt::ControlModifier) + parole},
    };
    PerOgniCasella([&](QPlainTextEdit* e) {
        for (const auto& c : casi) {
            SCOPED_TRACE(c.caso);
            Confronta(e, c.inizio, c.passi);
        }
    });
}

}  // namespace
