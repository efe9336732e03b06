#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "fields/form.h"
#include "panels/catalogue.h"
#include "summary/form4.h"

namespace mirvalen {

// What the user typed into the panels: every text box of every kind that is theirs to type in,
// each under its stable name.
std::vector<SavedText> PanelEntries(const Form& mainWindow, const Catalogue& catalogue);
// The summary's own entries: prices, debts, the harvest's weight, the disputes' entries, and an
// entry for each option chosen: the standard, the find and the view.
std::vector<SavedText> SummaryEntries(const KeptPrices& kept);
// The summary's entries of a saved year, those it does not hold as they are now; those it finds
// no place for are added to unplaced, when given.
KeptPrices KeptFromEntries(const std::vector<SavedText>& entries, KeptPrices now = {},
                           std::vector<SavedText>* unplaced = nullptr);

// Types a saved year's entries into the panels as the user would, a field at a time, each left
// as the focus leaves it, so that every panel works them out as it does the user's own typing.
// Gives back the entries of the panels it found no field for.
std::vector<SavedText> TypeBack(Form& mainWindow, const Catalogue& catalogue,
                                const std::vector<SavedText>& entries);
// What the user is told of the entries that could not be typed back, naming each.
std::string UnplacedMessage(const std::vector<SavedText>& unplaced);

// The summary as it stands, as the member's year: its due is the total of the view on show, to
// the cent; in the comparison, which gives four, it is to be chosen.
YearRecord MakeYearRecord(std::int64_t member, const Form& mainWindow, const Catalogue& catalogue,
                          const KeptPrices& kept, const Form4& summary);

// Saves the year into the book, asking first when the member has that year saved already; the
// summary's boxes say what came of it. From the comparison, which gives four totals, the user
// is asked which school's the household follows, and the year is saved with that one's.
void KeepYear(Book& book, const Member& member, const YearRecord& shown, Form& summary);

}  // namespace mirvalen
