#include "export/export_styles.h"

#include "export/export_data.h"

void renderBaseStyle(QStringList& css) {
    static const QStringList lines{
        QStringLiteral("#content li{margin-bottom:10px}"),
        QStringLiteral("#content li a{text-decoration:none}"),
        QStringLiteral("#docs table{width:100%}"),
        QStringLiteral("#copyright {text-align: center; text-decoration:none;}"),
        QStringLiteral(".tools{text-decoration:none;font-size:12px;text-align:right}"),
        QStringLiteral("table thead tr th, tbody tr td {padding: 5px;}"),
    };
    css += lines;
}

void renderStyleLight(QStringList& css) {
    static const QStringList lines{
        QStringLiteral("body {background-color: #ffffff; color: #263238;font-family: "
                       "roboto,arial,sans-serif;padding: 10px; font-smooth: always;}"),
        QStringLiteral("h1,h2,h3,h4,h5{color:#263238}"),
        QStringLiteral("a{color:#4c8bf5}a:hover{color:#6fa5ff}"),
        QStringLiteral("hr { border: 0; height: 1px; background: #777777;}"),
        QStringLiteral("#lng-navi {text-align: right;}"),
        QStringLiteral("#lng-navi a, #lng-navi a:visited {padding: 3px; margin: 3px; text-decoration: none; "
                       "font-size: 12px; color: #2a2a2a;}"),
        QStringLiteral("#lng-navi a.active { background-color: #4c8bf5; border-radius: 6px; padding-left: "
                       "10px; padding-right: 10px; font-weight: bold;color: white;}"),
        QStringLiteral("#content {}"),
        QStringLiteral("#content h3 {}"),
        QStringLiteral("#content li {margin-bottom: 10px;}"),
        QStringLiteral("#content li a {text-decoration: none;}"),
        QStringLiteral("#docs {}"),
        QStringLiteral(".doc_item {background-color: #f7f7f7; padding: 10px; border-radius: 6px;}"),
        QStringLiteral(".doc_item h3 {padding: 2px; margin: 2px;}"),
        QStringLiteral(".doc_value {text-align: justify; color: #777777;}"),
        QStringLiteral(
            ".tools {text-decoration: none; padding: 1px; margin: 1px;font-size: 14px;text-align: right;}"),
        QStringLiteral("table thead {background-color: #dbdbdb;}"),
        QStringLiteral("tbody tr:nth-child(even) {background: #eee}"),
    };
    css += lines;
}

void renderStyleGray(QStringList& css) {
    static const QStringList lines{
        QStringLiteral("body {background-color: #f0f0f0; color: #263238;font-family: "
                       "roboto,arial,sans-serif;padding: 10px;}"),
        QStringLiteral("h1,h2,h3,h4,h5{color:#263238}"),
        QStringLiteral("a{color:#4c8bf5}a:hover{color:#6fa5ff}"),
        QStringLiteral("hr { border: 0; height: 1px; background: #777777;}"),
        QStringLiteral("#lng-navi {text-align: right;}"),
        QStringLiteral("#lng-navi a, #lng-navi a:visited {padding: 3px; margin: 3px; text-decoration: none; "
                       "font-size: 12px; color: #2a2a2a;}"),
        QStringLiteral("#lng-navi a.active { background-color: #818282; border-radius: 6px; padding-left: "
                       "10px; padding-right: 10px; font-weight: bold;color: white;}"),
        QStringLiteral("#content {}"),
        QStringLiteral("#content h3 {}"),
        QStringLiteral("#content li {margin-bottom: 10px;}"),
        QStringLiteral("#content li a {text-decoration: none;}"),
        QStringLiteral("#docs {}"),
        QStringLiteral(".doc_item {background-color: #e5e5e5; padding: 10px; border-radius: 6px;}"),
        QStringLiteral(".doc_item h3 {padding: 2px; margin: 2px;}"),
        QStringLiteral(".doc_value {text-align: justify; color: #616161;}"),
        QStringLiteral(
            ".tools {text-decoration: none; padding: 1px; margin: 1px;font-size: 14px;text-align: right;}"),
        QStringLiteral("table thead {background-color: #ababba;}"),
        QStringLiteral("tbody tr:nth-child(even) {background: #ccc}"),
    };
    css += lines;
}

void renderStyleBlue(QStringList& css) {
    static const QStringList lines{
        QStringLiteral("body {background-color: #224e81; color: #dbecff;font-family: "
                       "roboto,arial,sans-serif;padding: 10px;}"),
        QStringLiteral("h1,h2,h3,h4,h5{color:#ffffff}"),
        QStringLiteral("a{color:#fff}a:hover{color:gray}"),
        QStringLiteral("hr { border: 0; height: 1px; background: #555555;}"),
        QStringLiteral("#lng-navi {text-align: right;}"),
        QStringLiteral("#lng-navi a, #lng-navi a:visited {padding: 3px; margin: 3px; text-decoration: none; "
                       "font-size: 12px; color: #dbecff;}"),
        QStringLiteral("#lng-navi a.active { background-color: #5b87bc; border-radius: 6px; padding-left: "
                       "10px; padding-right: 10px; font-weight: bold;color: white;}"),
        QStringLiteral("#content {}"),
        QStringLiteral("#content h3 {}"),
        QStringLiteral("#content a {color: #dbecff;}"),
        QStringLiteral("#content a:hover {color: white;}"),
        QStringLiteral("#content li {margin-bottom: 10px;}"),
        QStringLiteral("#content li a {text-decoration: none;}"),
        QStringLiteral("#docs {}"),
        QStringLiteral(".doc_item {background-color: #2f63a0; padding: 10px; border-radius: 6px;}"),
        QStringLiteral(".doc_item h3 {padding: 2px; margin: 2px;}"),
        QStringLiteral(".doc_value {text-align: justify;}"),
        QStringLiteral(
            ".tools {text-decoration: none; padding: 1px; margin: 1px;font-size: 14px;text-align: right;}"),
        QStringLiteral("table thead {background-color: #568cca;}"),
        QStringLiteral("tbody tr:nth-child(even) {background: #2a567f}"),
    };
    css += lines;
}

void renderStyleDark(QStringList& css) {
    static const QStringList lines{
        QStringLiteral("body {background-color: #18191d; color: #cccccc;font-family: "
                       "roboto,arial,sans-serif;padding: 10px;}"),
        QStringLiteral("h1,h2,h3,h4,h5{color:#ffffff}"),
        QStringLiteral("a{color:#fff}a:hover{color:gray}"),
        QStringLiteral("hr { border: 0; height: 1px; background: #555555;}"),
        QStringLiteral("#lng-navi {text-align: right;}"),
        QStringLiteral("#lng-navi a, #lng-navi a:visited {padding: 3px; margin: 3px; text-decoration: none; "
                       "font-size: 12px; color: #b1b4ba;}"),
        QStringLiteral("#lng-navi a.active { background-color: #6c757d; border-radius: 6px; padding-left: "
                       "10px; padding-right: 10px; font-weight: bold;color: white;}"),
        QStringLiteral("#content {}"),
        QStringLiteral("#content h3 {}"),
        QStringLiteral("#content a {color: #bfc1c6;}"),
        QStringLiteral("#content a:hover {color: white;}"),
        QStringLiteral("#content li {margin-bottom: 10px;}"),
        QStringLiteral("#content li a {text-decoration: none;}"),
        QStringLiteral("#docs {}"),
        QStringLiteral(".doc_item {background-color: #292929; padding: 10px; border-radius: 6px;}"),
        QStringLiteral(".doc_item h3 {padding: 2px; margin: 2px;}"),
        QStringLiteral(".doc_value {text-align: justify;}"),
        QStringLiteral(
            ".tools {text-decoration: none; padding: 1px; margin: 1px;font-size: 14px;text-align: right;}"),
        QStringLiteral("table thead {background-color: #555555;}"),
        QStringLiteral("tbody tr:nth-child(even) {background: #333333}"),
    };
    css += lines;
}

void renderStyle(QStringList& css, int idStyle) {
    renderBaseStyle(css);
    switch (idStyle) {
    case styleLight:
        renderStyleLight(css);
        break;
    case styleGray:
        renderStyleGray(css);
        break;
    case styleBlue:
        renderStyleBlue(css);
        break;
    default:
        renderStyleDark(css);
    }
}
