// Lexiweave website search. Runs in the reader's browser on the index of the page's language
// (search-index.js, a plain script, so that it works from file://). Queries are folded and split
// by the rules the exporter used for the index: change both together.
(function () {
  "use strict";

  var MAX_RESULTS = 50;
  var SNIPPET_BEFORE = 60;
  var SNIPPET_LENGTH = 220;
  var MAX_TERM_LENGTH = 40;
  var ACCENTS = /[\u0300-\u036f\u1ab0-\u1aff\u1dc0-\u1dff\u20d0-\u20ff\ufe20-\ufe2f]/g;
  var BASE_SPELLING = { "ß": "ss", "ø": "o", "ł": "l", "đ": "d", "æ": "ae", "œ": "oe", "ı": "i" };
  var CJK = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\u30fc]/u;
  var WORD = /[\p{L}\p{M}\p{N}]/u;

  var input = document.getElementById("search-input");
  var results = document.getElementById("results");
  var status = document.getElementById("search-status");
  var index = self.lexiweaveSearchIndex;
  if (!input || !results || !status) {
    return;
  }

  function fold(text) {
    if (/^[\x00-\x7f]*$/.test(text)) {
      return text.toLowerCase();
    }
    return text.normalize("NFKD").replace(ACCENTS, "").normalize("NFC").toLowerCase()
      .replace(/[ßøłđæœı]/g, function (c) { return BASE_SPELLING[c]; });
  }

  function termsOf(folded) {
    var terms = [];
    var word = "";
    var run = [];
    function endWord() {
      if (word) {
        terms.push(word.slice(0, MAX_TERM_LENGTH));
      }
      word = "";
    }
    function endRun() {
      for (var i = 0; i < run.length; i++) {
        terms.push(run[i] + (i + 1 < run.length ? run[i + 1] : ""));
      }
      run = [];
    }
    for (var ch of folded) {
      if (CJK.test(ch)) {
        endWord();
        run.push(ch);
      } else if (WORD.test(ch)) {
        endRun();
        word += ch;
      } else {
        endWord();
        endRun();
      }
    }
    endWord();
    endRun();
    return terms;
  }

  // The terms of a query, each once, without those another term starts with (every term must
  // match, so they add nothing).
  function queryTerms(query) {
    var terms = termsOf(fold(query)).filter(function (term, i, all) { return all.indexOf(term) === i; });
    return terms.filter(function (term) {
      return !terms.some(function (other) { return other !== term && other.startsWith(term); });
    });
  }

  var keys = [];
  var lists = [];
  if (index) {
    for (var i = 0; i + 1 < index.terms.length; i += 2) {
      keys.push(index.terms[i]);
      lists.push(index.terms[i + 1]);
    }
  }

  function firstKeyFrom(prefix) {
    var low = 0;
    var high = keys.length;
    while (low < high) {
      var middle = (low + high) >> 1;
      if (keys[middle] < prefix) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  // Page -> how many index terms starting with prefix it holds.
  function pagesWithPrefix(prefix) {
    var found = new Map();
    for (var k = firstKeyFrom(prefix); k < keys.length && keys[k].startsWith(prefix); k++) {
      lists[k].forEach(function (page) { found.set(page, (found.get(page) || 0) + 1); });
    }
    return found;
  }

  function search(query) {
    var terms = queryTerms(query);
    if (terms.length === 0) {
      return { terms: terms, hits: [] };
    }
    var scores = null;
    terms.forEach(function (term) {
      var found = pagesWithPrefix(term);
      if (scores === null) {
        scores = found;
        return;
      }
      scores.forEach(function (score, page) {
        if (found.has(page)) {
          scores.set(page, score + found.get(page));
        } else {
          scores.delete(page);
        }
      });
    });
    var hits = [];
    scores.forEach(function (score, page) {
      var titleTerms = termsOf(fold(index.pages[page][1]));
      var inTitle = terms.filter(function (term) {
        return titleTerms.some(function (titleTerm) { return titleTerm.startsWith(term); });
      }).length;
      hits.push({ page: page, inTitle: inTitle, score: score });
    });
    hits.sort(function (a, b) { return b.inTitle - a.inTitle || b.score - a.score || a.page - b.page; });
    return { terms: terms, hits: hits };
  }

  // The folded text with, for each of its characters, where it came from in the original.
  function foldWithPositions(text) {
    var folded = fold(text);
    if (folded.length === text.length) {
      return { text: folded, origin: null };
    }
    var parts = [];
    var origin = [];
    var at = 0;
    for (var ch of text) {
      var piece = fold(ch);
      for (var k = 0; k < piece.length; k++) {
        origin.push(at);
      }
      parts.push(piece);
      at += ch.length;
    }
    origin.push(text.length);
    return { text: parts.join(""), origin: origin };
  }

  // Where the terms occur in text as [start, end) of the original, a word's start for words.
  function matchesIn(text, terms) {
    var folded = foldWithPositions(text);
    var place = function (position) { return folded.origin ? folded.origin[position] : position; };
    var found = [];
    terms.forEach(function (term) {
      var wholeWord = !CJK.test(term.charAt(0));
      for (var at = folded.text.indexOf(term); at >= 0; at = folded.text.indexOf(term, at + 1)) {
        if (!wholeWord || at === 0 || !WORD.test(folded.text.charAt(at - 1))) {
          found.push([place(at), place(at + term.length)]);
        }
      }
    });
    found.sort(function (a, b) { return a[0] - b[0]; });
    // Overlapping and touching matches (the character pairs of one word) become one.
    var merged = [];
    found.forEach(function (match) {
      var last = merged[merged.length - 1];
      if (last && match[0] <= last[1]) {
        last[1] = Math.max(last[1], match[1]);
      } else {
        merged.push(match.slice());
      }
    });
    return merged;
  }

  function appendMarked(parent, text, start, end, matches) {
    var at = start;
    matches.forEach(function (match) {
      if (match[0] < at || match[1] > end) {
        return;
      }
      parent.appendChild(document.createTextNode(text.slice(at, match[0])));
      var mark = document.createElement("mark");
      mark.textContent = text.slice(match[0], match[1]);
      parent.appendChild(mark);
      at = match[1];
    });
    parent.appendChild(document.createTextNode(text.slice(at, end)));
  }

  function snippet(text, terms) {
    var matches = matchesIn(text, terms);
    var first = matches.length ? matches[0][0] : 0;
    var start = Math.max(0, first - SNIPPET_BEFORE);
    if (start > 0) {
      var space = text.indexOf(" ", start);
      start = space >= 0 && space < first ? space + 1 : start;
    }
    var end = Math.min(text.length, start + SNIPPET_LENGTH);
    var paragraph = document.createElement("p");
    paragraph.className = "snippet";
    if (start > 0) {
      paragraph.appendChild(document.createTextNode("\u2026 "));
    }
    appendMarked(paragraph, text, start, end, matches);
    if (end < text.length) {
      paragraph.appendChild(document.createTextNode(" \u2026"));
    }
    return paragraph;
  }

  function say(template, count, query) {
    status.textContent = (template || "").replace("{count}", String(count)).replace("{query}", query);
  }

  function show(query) {
    results.textContent = "";
    if (!index) {
      say(status.dataset.missing, 0, query);
      return;
    }
    var found = search(query);
    if (found.terms.length === 0) {
      say(status.dataset.empty, 0, query);
      return;
    }
    say(found.hits.length ? status.dataset.found : status.dataset.none, found.hits.length, query);
    found.hits.slice(0, MAX_RESULTS).forEach(function (hit) {
      var page = index.pages[hit.page];
      var item = document.createElement("li");
      var link = document.createElement("a");
      link.href = page[0];
      appendMarked(link, page[1], 0, page[1].length, matchesIn(page[1], found.terms));
      item.appendChild(link);
      item.appendChild(snippet(page[2], found.terms));
      results.appendChild(item);
    });
  }

  function resultLinks() {
    return Array.prototype.slice.call(results.querySelectorAll("a"));
  }

  input.addEventListener("keydown", function (event) {
    if (event.key === "ArrowDown") {
      var links = resultLinks();
      if (links.length) {
        event.preventDefault();
        links[0].focus();
      }
    }
  });
  results.addEventListener("keydown", function (event) {
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") {
      return;
    }
    var links = resultLinks();
    var at = links.indexOf(document.activeElement);
    if (at < 0) {
      return;
    }
    event.preventDefault();
    if (event.key === "ArrowDown") {
      links[Math.min(at + 1, links.length - 1)].focus();
    } else if (at === 0) {
      input.focus();
    } else {
      links[at - 1].focus();
    }
  });

  var pending = 0;
  input.addEventListener("input", function () {
    clearTimeout(pending);
    pending = setTimeout(function () { show(input.value); }, 120);
  });

  var query = new URLSearchParams(location.search).get("q") || "";
  input.value = query;
  document.querySelectorAll(".search-box").forEach(function (box) { box.value = query; });
  show(query);
  if (!query) {
    input.focus();
  }
})();
