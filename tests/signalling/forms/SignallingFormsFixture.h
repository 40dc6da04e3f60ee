#pragma once
// What the signalling dialogs' tests share: a new data set with fake services and
// a small language file, and a record of everything a form's controls show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "Defaults.h"
#include "Fakes.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "LangText.h"
#include "VariantParam.h"

namespace zt::test {

inline void WriteSignallingLanguageFile(const std::filesystem::path& programFolder)
{
    WriteFile(programFolder / "language" / "english.ini",
              "[OTHER]\n101=&OK\n102=&Cancel\n1602=Codes\n1603=Keys\n1604=Separator\n1612=Side Tone\n"
              "1650=None\n1651=Ring\n1653=Reply\n1740=ANI\n1755=Off\n1756=On\n1765=Begin\n1766=End\n1767=Both\n"
              "1780=ms\n3001=Kill and stun must differ.\n3002=Own ID\n3003=&Special\n"
              "[OPTION]\n60024=&OK\n60025=&Cancel\n60043=Encode\n60044=Decode\n60049=Pair\n60051=2-Tone\n"
              "60053=No.\n60054=Tone 1\n60055=Tone 2\n60056=-Tone\n60057=None\n60058=Ring\n60059=Reply\n"
              "60064=Call Type\n60069=Kill Code\n60076=Number\n60093=Stun Code\n60302=PTT Begin\n"
              "60303=PTT End\n60304=Name\n60312=Side Tone\n");
}

// A new data set in English, for each deliverable.
class SignallingForm : public EachVariant {
protected:
    SignallingForm() : env(V())
    {
        WriteSignallingLanguageFile(env.folder.path());
        SetLanguage(M(), 1);
        NewData(env.ctx);
        env.ctx.view = &view;
    }
    Model& M() { return *env.model; }

    // Shows the form as the active window, so that the focus moves between its controls.
    static void ShowActive(QDialog& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TestEnv env;
    CountingView view;
};

// What every control of a form shows, by objectName: texts, list items and
// selection, check state, enabled and hidden state, grid cells.
inline std::map<std::string, std::string> Showing(const QWidget& form)
{
    std::map<std::string, std::string> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // Only the form's own controls, not the parts that Qt builds them from.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        QString s = QString("%1%2 ").arg(w->isEnabled() ? "" : "disabled ", w->isHidden() ? "hidden" : "");
        if (auto* t = qobject_cast<QLineEdit*>(w)) s += t->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) s += l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) s += b->text() + (b->isChecked() ? " [x]" : "");
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            s += QString::number(c->currentIndex()) + ":";
            for (int i = 0; i < c->count(); ++i) s += c->itemText(i) + "|";
        } else if (auto* g = qobject_cast<FlexGrid*>(w)) {
            for (int r = 0; r < g->Rows(); ++r)
                for (int k = 0; k < g->Cols(); ++k) s += g->TextMatrix(r, k) + "|";
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) s += tabs->tabText(i) + "|";
        }
        out[w->objectName().toStdString()] = s.toStdString();
    }
    return out;
}

} // namespace zt::test
