// Lexiweave website: builds the sidebar from the language's table of contents, "/" focuses the
// search box, the menu button opens the table of contents on narrow screens, and the top page sends
// the reader to their language.
(function () {
  "use strict";

  // Every page of a language shares one toc.js (self.lexiweaveToc, entries [file, parent, title] in
  // reading order); a page names its own topic in the sidebar's data-current. The current topic is
  // marked, the groups on the way to it are open, and in a large manual only those groups are
  // listed in full: the others are links to their own page.
  function buildSidebar() {
    var nav = document.getElementById("sidebar");
    var toc = self.lexiweaveToc;
    if (!nav || !toc) {
      return;
    }
    var entries = toc.entries;
    var children = entries.map(function () { return []; });
    var roots = [];
    var currentFile = nav.getAttribute("data-current");
    var current = -1;
    entries.forEach(function (entry, i) {
      (entry[1] < 0 ? roots : children[entry[1]]).push(i);
      if (entry[0] === currentFile) {
        current = i;
      }
    });
    var branch = current >= 0 && children[current].length === 0 ? entries[current][1] : current;
    var onPath = {};
    for (var at = branch; at >= 0; at = entries[at][1]) {
      onPath[at] = true;
    }
    var link = function (i) {
      var a = document.createElement("a");
      a.setAttribute("href", entries[i][0]);
      a.textContent = entries[i][2];
      if (i === current) {
        a.setAttribute("aria-current", "page");
      }
      return a;
    };
    var list = function (nodes) {
      var ul = document.createElement("ul");
      nodes.forEach(function (i) {
        var li = document.createElement("li");
        if (children[i].length === 0) {
          li.appendChild(link(i));
        } else if (toc.full || onPath[i]) {
          li.className = "group";
          var details = document.createElement("details");
          details.open = onPath[i] === true;
          var summary = document.createElement("summary");
          summary.appendChild(link(i));
          details.appendChild(summary);
          details.appendChild(list(children[i]));
          li.appendChild(details);
        } else {
          li.className = "group closed";
          li.appendChild(link(i));
        }
        ul.appendChild(li);
      });
      return ul;
    };
    nav.appendChild(list(roots));
  }

  buildSidebar();

  function isTyping(target) {
    return target && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));
  }

  document.addEventListener("keydown", function (event) {
    if (event.key !== "/" || event.ctrlKey || event.metaKey || event.altKey || isTyping(event.target)) {
      return;
    }
    var box = document.getElementById("search-input") || document.querySelector(".search-box");
    if (box) {
      event.preventDefault();
      box.focus();
      box.select();
    }
  });

  var button = document.querySelector(".menu-button");
  if (button) {
    var setOpen = function (open) {
      document.body.classList.toggle("menu-open", open);
      button.setAttribute("aria-expanded", open ? "true" : "false");
    };
    button.addEventListener("click", function (event) {
      event.preventDefault();
      var open = !document.body.classList.contains("menu-open");
      setOpen(open);
      if (open) {
        var first = document.querySelector('#sidebar [aria-current="page"]') || document.querySelector("#sidebar a");
        if (first) {
          first.focus();
        }
      }
    });
    document.addEventListener("keydown", function (event) {
      if (event.key === "Escape" && document.body.classList.contains("menu-open")) {
        setOpen(false);
        button.focus();
      }
    });
  }

  // The first of the reader's languages the site has (exactly, else by its main part), else the
  // source language, which is listed first.
  function chooseLanguage() {
    var links = Array.prototype.slice.call(document.querySelectorAll(".language-list a[hreflang]"));
    if (links.length === 0) {
      return;
    }
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    var main = function (code) { return code.toLowerCase().split("-")[0]; };
    var found = null;
    for (var i = 0; i < wanted.length && !found; i++) {
      var code = String(wanted[i]).toLowerCase();
      found = links.find(function (link) { return link.hreflang.toLowerCase() === code; }) ||
        links.find(function (link) { return main(link.hreflang) === main(code); }) || null;
    }
    location.replace((found || links[0]).href);
  }

  if (document.body.classList.contains("language-choice")) {
    chooseLanguage();
  }
})();
