import DOMPurify from "dompurify";
import { marked } from "marked";
import type { ProjectDetails } from "../../host";

const TAGS =
  "a b blockquote br center code dd del details div dl dt em h1 h2 h3 h4 h5 h6 hr i img kbd li ol p pre s small " +
  "span strong sub summary sup table tbody td tfoot th thead tr u ul";
const PLAIN_ATTRIBUTES = ["align", "alt", "colspan", "height", "rowspan", "start", "title", "width"];

/**
 * A project's description as HTML that is safe to show. Strangers write it, and this page can call every
 * command, so only text, pictures and links to the web get through: no styles, classes, ids or forms.
 */
export function safeDescription({ hit, body }: ProjectDetails): string {
  const html = hit.source === "modrinth" ? marked.parse(body, { async: false }) : body;
  return DOMPurify.sanitize(html, {
    ALLOWED_TAGS: TAGS.split(" "),
    ALLOWED_ATTR: ["href", "src", ...PLAIN_ATTRIBUTES],
    ADD_URI_SAFE_ATTR: PLAIN_ATTRIBUTES,
    ALLOWED_URI_REGEXP: /^https?:\/\//i,
    ALLOW_ARIA_ATTR: false,
    ALLOW_DATA_ATTR: false,
  }).trim();
}
