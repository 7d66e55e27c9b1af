import type { WebSocket } from "ws";
import type { Request, Service } from "..";
import { type Loose, type Player, Players, refuse } from "./players";

type Route = (player: Player, body: Loose, request: Request) => unknown;

/** The routes under "/social" that need a token. One that answers nothing has succeeded. */
export class Api {
  readonly players = new Players();

  constructor(readonly service: Service) {}

  route(method: string, path: string, route: Route): void {
    this.service.route(method, `/social${path}`, (request: Request) => {
      const player = this.players.behind(request);
      if (!player) return refuse("session expired", 401);
      const body = request.headers["content-type"] === "application/json" ? request.json() : {};
      return route(player, body, request) ?? { ok: true };
    });
  }
  get = (path: string, route: Route) => this.route("GET", path, route);
  post = (path: string, route: Route) => this.route("POST", path, route);

  socket(path: string, serve: (socket: WebSocket, player: Player, query: Request["query"]) => void): void {
    this.service.socket(`/social${path}`, (socket, request) => {
      const player = this.players.behind(request);
      if (player) serve(socket, player, request.query);
      else socket.close(4001);
    });
  }
}
