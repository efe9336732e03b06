#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "fields/form.h"
#include "panels/catalogue.h"
#include "summary/form4.h"

namespace mirvalen {

// What the user typed into the panels: every text box of every kind that is theirs to type in.
std::vector<SavedText> PanelEntries(const Form& mainWindow, const Catalogue& catalogue);
// The summary's own entries: prices, debts, the harvest's weight, the disputes' entries, the
// standard and the view.
std::vector<SavedText> SummaryEntries(const KeptPrices& kept);
// The summary's entries of a saved year, those it does not hold as they are now.
KeptPrices KeptFromEntries(const std::vector<SavedText>& entries, KeptPrices now = {});

// Types a saved year's entries into the panels as the user would, a field at a time, each left
// as the focus leaves it, so that every panel works them out as it does the user's own typing.
void TypeBack(Form& mainWindow, const Catalogue& catalogue, const std::vector<SavedText>& entries);

// The summary as it stands, as the member's year.
YearRecord MakeYearRecord(std::int64_t member, const Form& mainWindow, const Catalogue& catalogue,
                          const KeptPrices& kept, const Form4& summary);

// Saves the year into the book, asking first when the member has that year saved already; the
// summary's boxes say what came of it.
void KeepYear(Book& book, const Member& member, const YearRecord& record, Form& summary);

}  // namespace mirvalen
