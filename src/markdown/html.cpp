/*
 * Answers whether a name is an HTML block element, an element treated as unsafe, or a named
 * character reference. Each table is a space-separated word list, parsed once into a NameSet held
 * in a function-local static. The first call builds the set; later calls only hash the queried
 * name.
 */
#include "markdown/html.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace markdown {

namespace {

// A fixed set of names, looked up without a copy of the name asked about.
class NameSet {
public:
    // Splits the list on single spaces and skips empty pieces from doubled or edge spaces. Each
    // char is widened to char16_t, which leaves ASCII names unchanged. The views are inserted only
    // after FNames is complete, because growing the vector could move the strings the views point
    // into.
    explicit NameSet(const char* words) {
        const std::string_view all(words);
        for (std::size_t start = 0; start < all.size();) {
            std::size_t end = all.find(' ', start);
            if (end == std::string_view::npos)
                end = all.size();
            if (end > start)
                FNames.emplace_back(all.begin() + start, all.begin() + end);
            start = end + 1;
        }
        for (const std::u16string& name : FNames)
            FViews.insert(name);
    }

    // Wraps the view's UTF-16 data in a u16string_view, so the lookup makes no copy. Comparison is
    // exact: "DIV" does not match "div".
    bool contains(QStringView name) const {
        return FViews.count(std::u16string_view(name.utf16(), std::size_t(name.size()))) > 0;
    }

private:
    std::vector<std::u16string> FNames; // what FViews points into; never changes after construction
    std::unordered_set<std::u16string_view> FViews;
};

// The named character references of HTML 4.01 (Latin-1, symbols and Greek, special) and "&apos;".
const char* const kEntityNames =
    "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 "
    "sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc "
    "Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve "
    "Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute "
    "acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde "
    "ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml "
    "fnof Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron Pi Rho Sigma "
    "Tau Upsilon Phi Chi Psi Omega alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu "
    "xi omicron pi rho sigmaf sigma tau upsilon phi chi psi omega thetasym upsih piv bull hellip prime "
    "Prime oline frasl weierp image real trade alefsym larr uarr rarr darr harr crarr lArr uArr rArr dArr "
    "hArr forall part exist empty nabla isin notin ni prod sum minus lowast radic prop infin ang and or "
    "cap cup int there4 sim cong asymp ne equiv le ge sub sup nsub sube supe oplus otimes perp sdot lceil "
    "rceil lfloor rfloor lang rang loz spades clubs hearts diams "
    "quot amp lt gt OElig oelig Scaron scaron Yuml circ tilde ensp emsp thinsp zwnj zwj lrm rlm ndash "
    "mdash lsquo rsquo sbquo ldquo rdquo bdquo dagger Dagger permil lsaquo rsaquo euro "
    "apos";

} // namespace

// The static local is built on the first call only; the language guarantees one initialisation
// even across threads.
bool THTML::isHtmlBlockElement(QStringView name) {
    static const NameSet set("address blockquote del div dl fieldset form h1 h2 h3 h4 h5 h6 "
                             "hr ins noscript ol p pre table ul");
    return set.contains(name);
}

bool THTML::isUnsafeHtmlElement(QStringView name) {
    static const NameSet set("applet body frame frameset head html iframe object script");
    return set.contains(name);
}

bool THTML::isEntity(QStringView name) {
    static const NameSet set(kEntityNames);
    return set.contains(name);
}

} // namespace markdown
