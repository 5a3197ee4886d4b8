#pragma once
// The clock of the widget tests: while it is set, a TimerVB ticks only when
// a test moves the clock on, so a test of what a timer does gives the same
// verdict however busy the machine is.
#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <vector>

#include "common/widgets/PulsanteVB.h"

namespace vk::test {

class OrologioProva : public OrologioTimer {
public:
    OrologioProva() {
        ImpostaOrologioTimer(this);
        corrente() = this;
    }
    ~OrologioProva() override {
        ImpostaOrologioTimer(nullptr);
        corrente() = nullptr;
    }
    OrologioProva(const OrologioProva&) = delete;
    OrologioProva& operator=(const OrologioProva&) = delete;

    // The one the test program set (tests/gui/main.cpp).
    static OrologioProva& Uno() { return *corrente(); }

    void avvia(TimerVB& t, int ms) override {
        ferma(t);
        conti_.push_back({&t, ora_ + ms, ms, avvii_++});
    }
    void ferma(TimerVB& t) override {
        std::erase_if(conti_, [&](const Conto& c) { return c.timer == &t; });
    }
    bool conta(const TimerVB& t) const override {
        return std::any_of(conti_.begin(), conti_.end(), [&](const Conto& c) { return c.timer == &t; });
    }

    // Moves the clock on by `ms`. Each counting timer ticks at every whole
    // interval since it was started that falls within, in the order of
    // time (of two due together, the one started first), and each tick is
    // handled as the event loop handles one: its handlers, then the events
    // they posted. A timer stopped or started by a tick counts from then.
    void avanza(qint64 ms) {
        const qint64 fine = ora_ + ms;
        for (;;) {
            const auto prossimo = std::min_element(conti_.begin(), conti_.end(), [](const Conto& a, const Conto& b) {
                return a.scade != b.scade ? a.scade < b.scade : a.avvio < b.avvio;
            });
            if (prossimo == conti_.end() || prossimo->scade > fine) break;
            ora_ = prossimo->scade;
            prossimo->scade += prossimo->intervallo;
            TimerVB* t = prossimo->timer;
            ++scatti_;
            emit t->scatto();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ora_ = fine;
    }
    // Milliseconds since the test program began, as this clock counts them.
    qint64 ora() const { return ora_; }
    // Ticks given since the test program began.
    long scatti() const { return scatti_; }

private:
    static OrologioProva*& corrente() {
        static OrologioProva* o = nullptr;
        return o;
    }
    struct Conto {
        TimerVB* timer;
        qint64 scade;  // the next tick
        int intervallo;
        long avvio;  // in which order the timers were started
    };
    std::vector<Conto> conti_;
    qint64 ora_ = 0;
    long avvii_ = 0;
    long scatti_ = 0;
};

// While it lives, the TimerVBs made tick on Qt's own timers, as in the
// program; then the test clock again.
struct OrologioQt {
    OrologioQt() { ImpostaOrologioTimer(nullptr); }
    ~OrologioQt() { ImpostaOrologioTimer(&OrologioProva::Uno()); }
    OrologioQt(const OrologioQt&) = delete;
    OrologioQt& operator=(const OrologioQt&) = delete;
};

}  // namespace vk::test
