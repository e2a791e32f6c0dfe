// One page of the user-arranged page-layout plot: the signal kinds of its columns, left
// to right, and the three vocabularies the program names them by: the display names of
// the window's page lists, the element names of the plot-settings file and the pieces of
// the page's tab caption. These differ from the sounding's own short and XML names.
#pragma once

#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TCpt;

using ArrayOfTSignalIdent = std::vector<TSignalIdent>;

class TPage
{
  public:
    TPage() = default; // create: no kinds, no sounding

    // The sounding the page belongs to; none of the page's operations reads it.
    void setSounding(TCpt *ASounding) { FSounding = ASounding; }

    const ArrayOfTSignalIdent &SignalArray() const { return FSignalArray; }

    // The kinds become a copy of the sequence.
    void setSignalArray(const ArrayOfTSignalIdent &ASignalArray);
    // From display names; an empty list changes nothing (see setFromNames).
    void setSignalArray(const QStringList &AStringList);
    // From the element names of the plot-settings file.
    void setSignalArrayXML(const QStringList &AStringList);

    // The kind at Nr (from 0); NoSignal outside the stored kinds.
    TSignalIdent getSignal(int Nr) const;
    // The number of stored kinds; 1 for an empty page, whose one position is NoSignal.
    int getSignalCount() const;
    ArrayOfTSignalIdent getSignalArray() const { return FSignalArray; }

    // The tab caption: the kinds' caption pieces joined by "," without blanks.
    QString getString() const;
    // Display name and file element name of the kind at Id; "??" for a kind without one.
    // Id must lie within the stored kinds.
    QString getStringElem(int Id) const;
    QString getStringElemXML(int Id) const;

    // The names of one kind by the page's table; "??" when it has none.
    static QString displayName(TSignalIdent AKind);
    static QString xmlName(TSignalIdent AKind);
    // The kind a name stands for among the names accepted from the window's lists,
    // respectively from the plot-settings file; none when no kind has that name.
    static std::optional<TSignalIdent> kindOfDisplayName(const QString &AName);
    static std::optional<TSignalIdent> kindOfXMLName(const QString &AName);

  private:
    void setFromNames(const QStringList &ANames, std::optional<TSignalIdent> (*kindOf)(const QString &));

    TCpt *FSounding = nullptr;
    ArrayOfTSignalIdent FSignalArray;
};

// The pages of one sounding window, owned by the window.
using TPageList = std::vector<std::unique_ptr<TPage>>;
