/*
 * Turns documents into a single Word template, a zip package of XML parts that are put together as
 * strings. dotxOf names the parts, links them by content types and relationships, and leaves the
 * main part to a BodyWriter. That goes through the blocks, writes a paragraph or a table for each,
 * and closes each document with a section of its own, so that paper sizes may differ. With
 * Blanks::Typed the blanks and tick boxes become controls to fill in, otherwise plain text.
 * Content is joined as finished XML, so texts must be escaped before they reach element().
 */
#include "platform/archives/zip.h"
#include "writers.h"

#include <QStringList>

namespace documents {

namespace {

// Indexed by Paragraph::Alignment, so the order must follow the enum: Justified is 3 and gives
// "both", the format's word for it.
const QStringList alignments{"left", "center", "right", "both"};
// Indexed by Grid::Alignment.
const QStringList verticalAlignments{"top", "center", "bottom"};
// Indexed by Cell::Border. None gives no side, and All names the sides in the order that the
// format's schema demands.
const QList<QStringList> borderSides{{}, {"top"}, {"bottom"}, {"top", "left", "bottom", "right"}};

const QString schemas = "http://schemas.openxmlformats.org/";
// The leading space lets the string stand right behind an element's name. mc:Ignorable allows
// readers that do not know the w14 elements to pass over them, and needs that prefix declared on
// the same element.
const QString namespaces = QString(R"( xmlns:w="%1wordprocessingml/2006/main")"
                                   R"( xmlns:r="%1officeDocument/2006/relationships")"
                                   R"( xmlns:mc="%1markup-compatibility/2006" mc:Ignorable="w14")"
                                   R"( xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml")")
                               .arg(schemas);

// Sizes are in half-points, so 22 is the 11 points that a Paragraph has by default. field() refers
// to the style Prompt by its id.
const QString styles =
    R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
    R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>)"
    R"(<w:sz w:val="22"/><w:lang w:val="hu-HU"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:widowControl/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="character" w:styleId="Prompt"><w:name w:val="Placeholder Text"/>)"
    R"(<w:rPr><w:color w:val="808080"/></w:rPr></w:style>)";

/// Without it Word opens the document in its compatibility mode, which has no tick boxes.
const QString settings = R"(<w:compat><w:compatSetting w:name="compatibilityMode")"
                         R"( w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)";

// Puts everything in as it is: the content must be valid XML already, and attributes must begin
// with a space.
QString element(const QString &name, const QString &content, const QString &attributes = {})
{
    return u'<' + name + attributes + u'>' + content + "</" + name + u'>';
}

// Escapes the value itself, so callers pass plain text, such as the name of a blank.
QString setting(const QString &name, const QString &value)
{
    return QString(R"(<w:%1 w:val="%2"/>)").arg(name, value.toHtmlEscaped());
}

// The type dxa means twentieths of a point, so 20 mm come to about 1134.
QString measure(const QString &name, double length)
{
    return QString(R"(<w:%1 w:w="%2" w:type="dxa"/>)").arg(name).arg(twips(length));
}

QString fontOf(const Paragraph &paragraph)
{
    // The schema fixes the order of these elements, with the size behind bold and italic. The size
    // is doubled because the format counts in half-points: 9 becomes 18.
    return QString(paragraph.bold ? "<w:b/>" : "") + (paragraph.italic ? "<w:i/>" : "")
           + setting("sz", QString::number(2 * paragraph.size));
}

QString run(const QString &text, const QString &font)
{
    // Without xml:space, Word would drop spaces at either end of the text.
    return element("w:r", element("w:rPr", font) + element("w:t", text.toHtmlEscaped(), R"( xml:space="preserve")"));
}

/// A paragraph without text, of exactly this height.
QString spacer(double height, const QString &before, const QString &after = {})
{
    // The exact rule keeps the line from growing to the height of the font, which would make small
    // gaps too large.
    const QString spacing = QString(R"(<w:spacing w:line="%1" w:lineRule="exact"/>)").arg(twips(height));
    // The schema sets the order here as well: keepNext belongs before the spacing and a section
    // behind it, hence the two parameters.
    return element("w:p", element("w:pPr", before + spacing + after));
}

QString sectionOf(const Document &document)
{
    // One arg() fills a marker wherever it occurs, so %5 serves both sides and %7 both header and
    // footer. The id "footer" is the one that relationship() gives to that part. Page numbers
    // start from 1 again in each section, that is, in each document.
    return element("w:sectPr",
                   QString(R"(<w:footerReference w:type="default" r:id="footer"/>)"
                           R"(<w:pgSz w:w="%1" w:h="%2" w:orient="%3"/><w:pgMar w:top="%4" w:right="%5" w:bottom="%6")"
                           R"( w:left="%5" w:header="%7" w:footer="%7" w:gutter="0"/><w:pgNumType w:start="1"/>)")
                       .arg(twips(document.paper.width()))
                       .arg(twips(document.paper.height()))
                       .arg(document.isLandscape() ? "landscape" : "portrait")
                       .arg(twips(topMargin))
                       .arg(twips(sideMargin))
                       .arg(twips(bottomMargin))
                       .arg(twips(footerDistance)));
}

QString footer()
{
    const QString font = fontOf({.size = footerSize});
    const auto mark = [&](const QString &content) { return element("w:r", element("w:rPr", font) + content); };
    const auto fieldMark = [&](const QString &kind) { return mark(R"(<w:fldChar w:fldCharType=")" + kind + R"("/>)"); };
    // A page number is a field made of separate runs, in this order: begin, instruction,
    // separator, result, end. The "1" is only the result shown until Word works out the real
    // number.
    return element("w:p", element("w:pPr", setting("jc", "center")) + fieldMark("begin")
                              + mark(element("w:instrText", "PAGE")) + fieldMark("separate") + run("1", font)
                              + fieldMark("end") + run(pageWord, font));
}

class BodyWriter
{
public:
    explicit BodyWriter(Blanks blanks)
        : m_blanks(blanks)
    {}

    QString xmlOf(const QList<Document> &documents)
    {
        QString xml;
        for (const Document &document : documents) {
            for (const Block &block : document.blocks)
                xml += std::visit([&](const auto &content) { return xmlOf(content, block); }, block.content);
            // The last section is described by the body, any other by the paragraph that closes it.
            const bool isLast = &document == &documents.last();
            // isLast compares addresses, so two documents with the same content are still told
            // apart. The paragraph of 1 mm also stands behind a grid that ends a document, where
            // Word needs one.
            xml += isLast ? spacer(1, {}) + sectionOf(document) : spacer(1, {}, sectionOf(document));
        }
        return element("w:body", xml);
    }

private:
    // Also writes the contents of cells, and only those pass a blank.
    QString xmlOf(const Paragraph &paragraph, const Block &place, const std::optional<Blank> &blank = {})
    {
        // The text moves right by the marker's width and the first line hangs back by as much.
        // With an indent of 5 the text starts at 12 mm and the marker at 5.
        const double hanging = paragraph.marker.isEmpty() ? 0 : markerWidth;
        const QString font = fontOf(paragraph);
        // The font is given to the paragraph mark too, so a paragraph without text still has the
        // height of its size.
        QString xml = element("w:pPr", QString(place.keepsWithNext ? "<w:keepNext/><w:keepLines/>" : "")
                                           + QString(R"(<w:spacing w:before="%1"/><w:ind w:left="%2" w:hanging="%3"/>)")
                                                 .arg(twips(place.gap))
                                                 .arg(twips(place.indent + hanging))
                                                 .arg(twips(hanging))
                                           + setting("jc", alignments[paragraph.alignment]) + element("w:rPr", font));
        // The tab leads from the marker to the hanging indent, where the other lines begin.
        if (hanging > 0)
            xml += (paragraph.marker == tickBox ? box() : run(paragraph.marker, font)) + "<w:r><w:tab/></w:r>";
        // A control takes the place of the text. For other kinds of output the cell's own text is
        // written, even if it has a blank.
        if (blank && m_blanks == Blanks::Typed)
            xml += field(*blank, font);
        else if (!paragraph.text.isEmpty())
            xml += run(paragraph.text, font);
        // The paragraph is written even when empty, since a table cell must contain at least one.
        return element("w:p", xml);
    }

    QString xmlOf(const Grid &grid, const Block &place)
    {
        QString columns;
        for (const double width : grid.widths)
            columns += QString(R"(<w:gridCol w:w="%1"/>)").arg(twips(width));
        const QString padding = element("w:tblCellMar", measure("left", grid.padding) + measure("right", grid.padding));
        // The fixed layout holds the columns to their widths; otherwise Word may fit them to the
        // texts.
        QString xml = element("w:tblPr", measure("tblInd", place.indent) + R"(<w:tblLayout w:type="fixed"/>)" + padding)
                      + element("w:tblGrid", columns);

        for (const Row &row : grid.rows) {
            // Keeping each row but the last with the next one holds the grid together on a page.
            // The last row does so only if the block itself must stay with what follows.
            const Block inCell{.keepsWithNext = place.keepsWithNext || &row != &grid.rows.last()};
            // cantSplit stops a page break inside a row. A trHeight without a rule is a minimum,
            // as Row::height is.
            QString cells =
                element("w:trPr", "<w:cantSplit/>" + setting("trHeight", QString::number(twips(row.height))));
            // A row may not have more cells than the grid has widths, because both are read by the
            // same index.
            for (qsizetype column = 0; column < row.cells.size(); ++column) {
                const Cell &cell = row.cells[column];
                QString sides;
                // Line widths count in eighths of a point, so 4 is half a point.
                for (const QString &side : borderSides[cell.border])
                    sides += QString(R"(<w:%1 w:val="single" w:sz="4" w:color="000000"/>)").arg(side);
                const QString look = measure("tcW", grid.widths[column]) + element("w:tcBorders", sides)
                                     + setting("vAlign", verticalAlignments[grid.alignment]);
                cells += element("w:tc", element("w:tcPr", look) + xmlOf(cell.content, inCell, cell.blank));
            }
            xml += element("w:tr", cells);
        }
        // A table has no room above it of its own, and would grow together with the one before.
        return spacer(place.gap, "<w:keepNext/>") + element("w:tbl", xml);
    }

    QString box()
    {
        const QString sign =
            run(tickBox, R"(<w:rFonts w:ascii="MS Gothic" w:eastAsia="MS Gothic" w:hAnsi="MS Gothic"/>)");
        // 2610 is the code of the sign in tickBox, so an unticked control looks the same as the
        // sign first put into it.
        const QString kind = R"(<w14:checkbox><w14:checked w14:val="0"/>)"
                             R"(<w14:checkedState w14:val="2612" w14:font="MS Gothic"/>)"
                             R"(<w14:uncheckedState w14:val="2610" w14:font="MS Gothic"/></w14:checkbox>)";
        return m_blanks == Blanks::Typed ? control({}, kind, sign) : sign;
    }

    QString field(const Blank &blank, const QString &font)
    {
        // Only the title of the control is cut; the prompt keeps its full length.
        constexpr int longestName = 64;
        // The plain font is for what the user types, while the prompt adds the grey style.
        // showingPlcHdr marks the content as a prompt, so typing replaces it instead of adding to
        // it.
        return control(element("w:rPr", font) + setting("alias", blank.name.left(longestName)),
                       "<w:showingPlcHdr/><w:text/>", run(blank.prompt, setting("rStyle", "Prompt") + font));
    }

    QString control(const QString &look, const QString &kind, const QString &content)
    {
        // The number is raised before use, so ids start at 1. They must differ within the whole
        // file, which holds because a single BodyWriter writes the documents of one template.
        return element("w:sdt", element("w:sdtPr", look + setting("id", QString::number(++m_controls)) + kind)
                                    + element("w:sdtContent", content));
    }

    Blanks m_blanks;
    int m_controls = 0;
};

ZipEntry part(const QString &name, const QString &xml)
{
    // The text is encoded as UTF-8 to agree with its declaration.
    return {name, (R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + xml).toUtf8()};
}

ZipEntry wordPart(const QString &name, const QString &root, const QString &content)
{
    return part("word/" + name + ".xml", element(root, content, namespaces));
}

// The kind is both the id and the end of the type, so a part can be referred to by its plain name,
// as the section does with "footer".
QString relationship(const QString &kind, const QString &target)
{
    return QString(R"(<Relationship Id="%1" Type="%2officeDocument/2006/relationships/%1" Target="%3"/>)")
        .arg(kind, schemas, target);
}

QString contentType(const QString &name, const QString &kind)
{
    return QString(R"(<Override PartName="/word/%1.xml")"
                   R"( ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.%2+xml"/>)")
        .arg(name, kind);
}

} // namespace

QByteArray dotxOf(const QList<Document> &documents, Blanks blanks)
{
    // The defaults cover files by their extension; the main part and the three beside it need a
    // type of their own.
    QString types = R"(<Default Extension="xml" ContentType="application/xml"/><Default Extension="rels")"
                    R"( ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                    + contentType("document", "template.main");
    QString related;
    // One name serves as file name, content type and relationship. A part added here must also be
    // put into the package below.
    for (const QString name : {"styles", "settings", "footer"}) {
        types += contentType(name, name);
        related += relationship(name, name + ".xml");
    }

    const auto inPackage = [](const QString &kind) {
        return QString(R"( xmlns="%1package/2006/%2")").arg(schemas, kind);
    };
    const auto relationships = [&](const QString &list) {
        return element("Relationships", list, inPackage("relationships"));
    };
    // A reader starts from _rels/.rels, which leads to the main document, and from there
    // document.xml.rels leads to the styles, settings and footer. Targets are relative, the first
    // to the package and the others to the word folder.
    return zipped({part("[Content_Types].xml", element("Types", types, inPackage("content-types"))),
                   part("_rels/.rels", relationships(relationship("officeDocument", "word/document.xml"))),
                   part("word/_rels/document.xml.rels", relationships(related)),
                   wordPart("document", "w:document", BodyWriter(blanks).xmlOf(documents)),
                   wordPart("styles", "w:styles", styles), wordPart("settings", "w:settings", settings),
                   wordPart("footer", "w:ftr", footer())});
}

} // namespace documents
