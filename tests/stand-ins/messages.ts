import type { IncomingHttpHeaders, IncomingMessage } from "node:http";
import { buffer } from "node:stream/consumers";

/** One request as a service saw it. */
export class Request {
  readonly method: string;
  /** Percent-decoded, without the query. */
  readonly path: string;
  readonly query: Record<string, string>;
  readonly headers: IncomingHttpHeaders;
  /** When it arrived, in milliseconds of `Date.now()`. */
  readonly at = Date.now();
  /** The `:name` and `*name` parts of the route that matched. */
  params: Record<string, string> = {};

  constructor(
    message: IncomingMessage,
    readonly url: URL,
    readonly body: Buffer = Buffer.alloc(0),
  ) {
    this.method = message.method ?? "GET";
    this.path = decodeURIComponent(url.pathname);
    this.query = Object.fromEntries(url.searchParams);
    this.headers = message.headers;
  }

  static async read(message: IncomingMessage, url: URL): Promise<Request> {
    return new Request(message, url, message.method === "GET" ? undefined : await buffer(message));
  }

  // biome-ignore lint/suspicious/noExplicitAny: a test knows what it sent, as with JSON.parse
  json<T = any>(): T {
    return JSON.parse(this.body.toString());
  }

  form(): Record<string, string> {
    return Object.fromEntries(new URLSearchParams(this.body.toString()));
  }
}

export class Reply {
  constructor(
    readonly status: number,
    readonly body: Uint8Array,
    readonly headers: Record<string, string>,
  ) {}
}

/** A reply with a status or headers of its own. Bytes and text are sent as they are, anything else as JSON. */
export function reply(status: number, body: unknown = "", headers: Record<string, string> = {}): Reply {
  const typed = (type: string, bytes: Uint8Array) =>
    new Reply(status, bytes, { "content-type": type, ...headers });
  if (body instanceof Uint8Array) return typed("application/octet-stream", body);
  if (typeof body === "string") return typed("text/plain; charset=utf-8", Buffer.from(body));
  return typed("application/json", Buffer.from(JSON.stringify(body)));
}

/** What a route answered, as a reply: nothing is a 404, a plain value a 200. */
export function toReply(answer: unknown): Reply {
  if (answer instanceof Reply) return answer;
  return answer === undefined ? reply(404, "Not found") : reply(200, answer);
}
