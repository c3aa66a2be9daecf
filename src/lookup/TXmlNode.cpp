#include "TXmlNode.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>

QString TXmlNode::attribute(QStringView attributeName) const
{
    for (const auto &a : attributes)
        if (a.first == attributeName)
            return a.second;
    return {};
}

bool TXmlNode::hasAttribute(QStringView attributeName) const
{
    for (const auto &a : attributes)
        if (a.first == attributeName)
            return true;
    return false;
}

const TXmlNode *TXmlNode::child(QStringView childName) const
{
    for (const TXmlNode &c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

QString TXmlNode::childText(QStringView childName) const
{
    const TXmlNode *c = child(childName);
    return c ? c->trimmedText() : QString();
}

namespace {

// The names of an answer repeat (and so do short attribute values such as
// units): each distinct one is allocated once and shared. A small table
// indexed by a hash of the characters, one name a slot: a name that meets
// another in its slot is allocated again, which only costs time. (A QHash
// cost a tenth of the whole reading: its look-up, its nodes, its growth.)
class TNamePool
{
public:
    QString get(QStringView text)
    {
        if (text.isEmpty() || text.size() > 40)
            return text.toString();
        quint32 h = 2166136261u; // FNV-1a over the UTF-16 units
        for (const QChar c : text)
            h = (h ^ c.unicode()) * 16777619u;
        QString &slot = m_slots[(h ^ (h >> 15)) & (kSlots - 1)];
        if (QStringView(slot) != text)
            slot = text.toString();
        return slot;
    }

private:
    static constexpr quint32 kSlots = 512;
    std::array<QString, kSlots> m_slots;
};

} // namespace

bool TXmlNode::parse(const QByteArray &bytes, TXmlNode &root, QString *error, int maxDepth)
{
    root = TXmlNode();
    TNamePool pool;
    QXmlStreamReader reader(bytes);
    std::vector<TXmlNode *> stack;
    bool seenRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            TXmlNode *node = nullptr;
            if (stack.empty()) {
                if (seenRoot) {
                    reader.raiseError(QStringLiteral("second document element"));
                    break;
                }
                seenRoot = true;
                node = &root;
            } else {
                if (int(stack.size()) >= maxDepth) {
                    reader.raiseError(QStringLiteral("nested too deep"));
                    break;
                }
                stack.back()->children.emplace_back();
                node = &stack.back()->children.back();
            }
            node->name = pool.get(reader.name());
            const QXmlStreamAttributes attrs = reader.attributes();
            node->attributes.reserve(attrs.size());
            for (const QXmlStreamAttribute &a : attrs)
                node->attributes.append({pool.get(a.name()), pool.get(a.value())});
            stack.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.empty())
                stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks before any text (the indentation between elements)
            // carry nothing; blanks inside a text are kept.
            if (!stack.empty() && (!reader.isWhitespace() || !stack.back()->text.isEmpty()))
                stack.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !seenRoot) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no document element");
        root = TXmlNode();
        return false;
    }
    return true;
}

namespace {

void writeNode(QXmlStreamWriter &writer, const TXmlNode &node)
{
    writer.writeStartElement(node.name);
    for (const auto &a : node.attributes)
        writer.writeAttribute(a.first, a.second);
    const QString text = node.text.trimmed();
    if (!text.isEmpty())
        writer.writeCharacters(text);
    for (const TXmlNode &c : node.children)
        writeNode(writer, c);
    writer.writeEndElement();
}

} // namespace

QString TXmlNode::formatted() const
{
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writeNode(writer, *this);
    writer.writeEndDocument();
    return out;
}
