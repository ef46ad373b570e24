// Lexiweave website: "/" focuses the search box, the menu button opens the table of contents on
// narrow screens, and the top page sends the reader to their language.
(function () {
  "use strict";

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
